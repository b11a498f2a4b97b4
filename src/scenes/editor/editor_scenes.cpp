#include "scenes/editor/editor_scenes.h"

#include <algorithm>

#include "board/board.h"
#include "core/loading_screen.h"
#include "core/sorting.h"
#include "platform/scene/scenes.h"
#include "scenes/board/board_scenes.h"
#include "scenes/editor/editor_parts.h"

namespace game::scenes {
namespace editor {
namespace {

// Keeps the board in the middle of what the panels leave free, as large as fits.
class BoardBetweenPanels : public Component {
 public:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    const Vec2 room = CanvasSize() - Vec2(kLeftColumn + kRightColumn + 8, kTopBar + kBottomBar + 8);
    const float scale = std::min(room.x / kBoardFramedSize.x, room.y / kBoardFramedSize.y);
    if (Owner()->Scale().x == scale) return;
    const Vec2 centre = Vec2(kLeftColumn - kRightColumn, kBottomBar - kTopBar) / 2.0f;
    Owner()->SetScale({scale, scale, 1})->SetLocalPosition({centre - kBoardOwnCentre * scale, 0});
  }
};

void BuildTopBar(BoardEditor* editor, Object* canvas) {
  Object* bar = kit::Panel(canvas, "plank", {0, -kTopBar / 2}, {40, kTopBar})->Owner();
  bar->SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  const auto button = [&](std::string name, std::string_view text, float x, void (BoardEditor::*click)(),
                          kit::Tone tone = kit::Tone::Blue) {
    return SmallButton(bar, std::move(name), text, {x, 0}, {78, 38}, {editor, click}, tone)->Owner();
  };
  RoundButton(bar, "btMenu", "icon_home", {-480, 0}, 44, {editor, [] { LoadingScreen::LoadLevel("mainmenu"); }});
  editor->btNew = button("btNew", "New", -410, &BoardEditor::EditorNew);
  button("btLoad", "Load", -328, &BoardEditor::Load);
  editor->btSave = button("btSave", "Save", -246, &BoardEditor::Save);
  button("btSaveAs", "Save as", -164, &BoardEditor::SaveAs);
  editor->btPrior = RoundButton(bar, "btPrior", "icon_back", {-76, 0}, 44, {editor, &BoardEditor::PriorLevel})->Owner();
  editor->labelLevelName = LightWords(bar, "", {0, 8}, {100, 32}, 26);
  editor->labelLevelCasualExpert = LightWords(bar, "", {0, -14}, {100, 18}, 13);
  editor->btNext = RoundButton(bar, "btNext", "icon_next", {76, 0}, 44, {editor, &BoardEditor::NextLevel})->Owner();
  editor->labelSize = LightWords(bar, "", {200, 0}, {140, 30}, 19);
  button("btLogs", "Logs", 328, &BoardEditor::Logs);
  SmallButton(bar, "btPlay", "Play", {438, 0}, {124, 44}, {editor, &BoardEditor::Play}, kit::Tone::Green);
}

void BuildScene(Object* root) {
  // The controller comes first, so that the rows see the totals that it has counted in the same step.
  auto* editor = root->AddChild("BoardEditor")->Add<BoardEditor>();
  editor->Board = BuildBoard(root, /*editorMode=*/true);
  editor->Board->Editor = editor;
  editor->Board->Owner()->Add<BoardBetweenPanels>();
  Object* canvas = kit::ScreenCanvas(root, "EditorPanels", sorting::kHud);
  Object* dialogs = kit::ScreenCanvas(root, "EditorDialogs", sorting::kSceneDialogs);
  BuildGoals(editor, canvas, dialogs);
  BuildPalette(editor, canvas);
  BuildSettings(editor, canvas);
  BuildTopBar(editor, canvas);
  BuildLogViewer(editor, dialogs);
  BuildLevelDialogs(editor, dialogs);
  editor->labelLevelSaved = LightWords(dialogs, "", {0, 50}, {600, 170}, 44);
}

}  // namespace
}  // namespace editor

void RegisterEditor() {
  editor::RegisterLevelItemRow();
  editor::RegisterOrderRow();
  editor::RegisterLevelButtons();
  RegisterScene("editor", editor::BuildScene);
}

}  // namespace game::scenes
