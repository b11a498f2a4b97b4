#include "scenes/editor/editor_scenes.h"

#include <algorithm>

#include "board/board.h"
#include "core/loading_screen.h"
#include "core/sorting.h"
#include "platform/scene/scenes.h"
#include "platform/ui/layout_group.h"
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

constexpr float kHeaderSpacing = 4;

// The header's row of buttons from New to the level's size. Those that are hidden leave no gap: the others close up
// to the left, and wider gaps keep the files, the level's name and its size apart.
Object* HeaderRow(Object* bar, Vec2 leftEdge) {
  Object* row = bar->AddChild("Buttons", leftEdge)->SetPivot(anchor::kLeft);
  auto* layout = row->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(kHeaderSpacing, 0));
  layout->Alignment = anchor::kLeft;
  layout->FitToContent = true;
  return row;
}

void BuildTopBar(BoardEditor* editor, Object* canvas) {
  Object* bar = kit::Panel(canvas, "plank", {0, -kTopBar / 2}, {40, kTopBar})->Owner();
  bar->SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  RoundButton(bar, "btMenu", "icon_home", {-480, 0}, 44, {editor, [] { LoadingScreen::LoadLevel("mainmenu"); }});
  Object* row = HeaderRow(bar, {-449, 0});
  const auto button = [&](std::string name, std::string_view text, void (BoardEditor::*click)()) {
    return SmallButton(row, std::move(name), text, {0, 0}, {78, 38}, {editor, click})->Owner();
  };
  // A wider space between two neighbours.
  const auto gap = [row](float space) { row->AddChild("Gap")->SetSize({space - 2 * kHeaderSpacing, 0}); };
  editor->btNew = button("btNew", "New", &BoardEditor::EditorNew);
  button("btLoad", "Load", &BoardEditor::Load);
  editor->btSave = button("btSave", "Save", &BoardEditor::Save);
  button("btSaveAs", "Save as", &BoardEditor::SaveAs);
  gap(27);
  editor->btPrior = RoundButton(row, "btPrior", "icon_back", {0, 0}, 44, {editor, &BoardEditor::PriorLevel})->Owner();
  Object* name = row->AddChild("LevelName")->SetSize({100, 44});
  editor->labelLevelName = LightWords(name, "", {0, 8}, {100, 32}, 26);
  editor->labelLevelCasualExpert = LightWords(name, "", {0, -14}, {100, 18}, 13);
  editor->btNext = RoundButton(row, "btNext", "icon_next", {0, 0}, 44, {editor, &BoardEditor::NextLevel})->Owner();
  gap(32);
  editor->labelSize = LightWords(row, "", {0, 0}, {140, 30}, 19);
  SmallButton(bar, "btLogs", "Logs", {328, 0}, {78, 38}, {editor, &BoardEditor::Logs});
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
