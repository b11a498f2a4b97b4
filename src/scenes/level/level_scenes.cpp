/*
 * Assembles the level screen in code and registers it as the scene "level". BuildLevelScreen
 * creates the object and lets FillScreen attach LevelUI and Level, link them to each other and to
 * the board, and pass the screen on to the builders of the column, the help and the dialogs. The
 * root stays inactive throughout, so a caller sets its options first and switches the screen on
 * last, as the scene does with AutoStart.
 */
#include "scenes/level/level_scenes.h"

#include <algorithm>
#include "board/board.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "level/level.h"
#include "level/level_ui.h"
#include "platform/scene/scenes.h"
#include "progression/frame_book.h"
#include "scenes/board/board_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_parts.h"
#include "scenes/progression/progression_scenes.h"
#include "scenes/tokens/tokens_scenes.h"

namespace game::scenes {
namespace {

constexpr float kBarHeight = 84;
constexpr float kSafeWidth = 1024;
constexpr float kFarthestOut = 130;

// Moves the column outwards on a wide screen, which leaves the board more room.
class ColumnPlace : public Component {
 public:
  void OnUpdate() override {
    // At a canvas width of 1024 the shift is 0, at 1200 it is 88, and from 1284 on it stays at
    // 130. There is no lower bound: a narrower canvas gives a negative shift, which moves the
    // column inwards.
    const float outwards = std::min((CanvasSize().x - kSafeWidth) / 2, kFarthestOut);
    const Vec2 place{(kColumnWidth - kSafeWidth) / 2 - outwards, 0};
    if (Owner()->AnchoredPosition() != place) Owner()->SetAnchoredPosition(place);
  }
};

// Keeps the power-up bar under the middle of the board, which grows with the screen.
class UnderBoard : public Component {
 public:
  void OnLateUpdate() override {
    constexpr Vec3 kBoardMiddle{481, 592, 0};
    // Board::board must be set while this runs. Only x follows the board; y is the middle of a
    // strip 84 high along the canvas's lower edge.
    const Vec2 place{Board::board->Owner()->ToWorld(kBoardMiddle).x, (kBarHeight - kCanvasHeight) / 2};
    if (Owner()->AnchoredPosition() != place) Owner()->SetAnchoredPosition(place);
  }
};

void FillScreen(Object* root) {
  auto* screen = root->SetActive(false)->Add<LevelUI>();
  auto* level = root->Add<Level>();
  screen->Level = level;
  level->LevelInterface = screen;
  root->Add<ReturnEscapeEvent>()->EscapeEvent.Add(screen, &LevelUI::Menu);

  Board* board = BuildBoard(root);
  board->LevelInterface = screen;
  screen->CameraBackground = board->CameraBackground;

  Object* hud = kit::ScreenCanvas(root, "LevelHud", sorting::kHud);
  Object* column = hud->AddChild("Column");
  column->Add<ColumnPlace>();
  // The help is built around this button, so the column has to come before the dialogs.
  Object* optionsButton = BuildLevelColumn(screen, column);
  Object* strip = hud->AddChild("PowerUps");
  strip->Add<UnderBoard>();
  screen->BottomBar = strip->AddChild("BottomBar");
  BuildPowerUpBar(screen->BottomBar);
  Button* editor = kit::IconButton(hud, "btBackToEditor", "icon_pencil", {-44, 44}, 70);
  editor->OnClick.Add(level, &Level::BackToEditor);
  level->btBackToEditor = editor->Owner()->SetAnchor(anchor::kBottomRight)->SetActive(false);

  Object* dialogs = kit::ScreenCanvas(root, "LevelDialogs", sorting::kSceneDialogs);
  BuildLevelTitles(screen, dialogs);
  BuildLevelHelp(screen, dialogs, optionsButton);
  BuildLevelDialogs(screen, dialogs);
  BuildCompletedForm(screen, dialogs);
  screen->frameBook = BuildBook(dialogs, false);
}

}  // namespace

LevelUI* BuildLevelScreen(Object* parent) { return parent->Build("LevelScreen", FillScreen)->Get<LevelUI>(); }

void RegisterLevel() {
  RegisterGoalRow();
  RegisterPopups();
  RegisterScene("level", [](Object* root) {
    LevelUI* screen = BuildLevelScreen(root);
    screen->AutoStart = true;
    screen->Owner()->SetActive(true);
  });
}

}  // namespace game::scenes
