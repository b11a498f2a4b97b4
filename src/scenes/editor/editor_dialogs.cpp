/*
 * Builds the editor's windows for loading and saving levels and for reading play-test logs, and
 * registers the buttons that stand for single levels in the first two. Each controller is a
 * component on its window's root and is handed the widgets that it has to change later, while
 * BoardEditor keeps a pointer to each result. The level windows get only empty grids here. Their
 * buttons come from templates, registered under names that the two form classes declare.
 */
#include "editor/button_save_load.h"
#include "editor/editor_level_dialog.h"
#include "editor/frame_log.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/window.h"

namespace game::scenes::editor {
namespace {

// A level button is 41 wide, so ten in a row with gaps of 2 take 10 * 41 + 9 * 2 = 428 of the
// grid's 430. The two grids, at x = -230 and 230, leave only 30 between them, so there is little
// room for wider buttons.
Object* LevelGrid(Object* panel, std::string name, std::string_view title, float x) {
  Words(panel, title, {x, 276}, {300, 28}, 22);
  Object* grid = panel->AddChild(std::move(name), {x, -26})->SetSize({430, 560});
  grid->Add<LayoutGroup>(10, Vec2(2))->Alignment = anchor::kTop;
  return grid;
}

template <typename Form>
Dialog* BuildLevelDialog(Object* dialogs, std::string name, std::string_view title) {
  const kit::WindowParts window = kit::Window(dialogs, std::move(name), "", {980, 700});
  window.Title->Set(title);
  auto* form = window.Root->Add<Form>();
  form->Buttons = LevelGrid(window.Panel, "Buttons", "Levels", -230);
  form->ButtonsWater = LevelGrid(window.Panel, "ButtonsWater", "Water levels", 230);
  // The fields aren't named after the pictures they hold: base_yellow gets the orange one and
  // base_black the grey one.
  form->base_blue = SpriteNamed("button_blue");
  form->base_yellow = SpriteNamed("button_orange");
  form->base_black = SpriteNamed("button_grey");
  return window.Dialog;
}

// The lambda runs whenever the template is made, after this call has returned, so it keeps its own
// copy of click.
void RegisterLevelButton(std::string name, void (ButtonSaveLoad::*click)()) {
  RegisterTemplate(std::move(name), [click](Object* root) {
    constexpr Vec2 kSize{41, 35};
    auto* level = root->SetSize(kSize)->Add<ButtonSaveLoad>();
    Object* face = SmallButton(root, "Button", "", {0, 0}, kSize, {level, click})->Face;
    // Both lookups run before the stripe is added, so the stripe's Image can't be taken for the
    // button's picture.
    level->Base = face->GetInChildren<Image>();
    level->Number = face->GetInChildren<Text>();
    level->Stripe = face->AddChild("Stripe", {0, -9})->SetSize({18, 2})->Add<Image>(kBlack);
  });
}

}  // namespace

void BuildLevelDialogs(BoardEditor* editor, Object* dialogs) {
  editor->formLoad = BuildLevelDialog<EditorLoadLevel>(dialogs, "formLoad", "Load");
  editor->formSave = BuildLevelDialog<EditorSaveLevel>(dialogs, "formSave", "Save as");
}

void RegisterLevelButtons() {
  RegisterLevelButton(EditorSaveLevel::kButton, &ButtonSaveLoad::SaveOk);
  RegisterLevelButton(EditorLoadLevel::kButton, &ButtonSaveLoad::LoadLevel);
}

void BuildLogViewer(BoardEditor* editor, Object* dialogs) {
  constexpr Vec2 kSheetAt{0, -4}, kSheet{900, 470};
  constexpr Color kSlate = Rgb(0x2b2118);
  const kit::WindowParts window = kit::Window(dialogs, "frameLog", "", {980, 700});
  window.Title->Set("Play-test logs");
  Object* panel = window.Panel;
  auto* viewer = window.Root->Add<frameLog>();
  editor->frameLog = viewer;

  viewer->AllLevels = kit::CheckBox(panel, "btAllLevels", "", {-320, 266}, 240);
  viewer->AllLevels->Owner()->GetInChildren<Text>()->Set("All levels");
  viewer->AllLevels->OnChanged.Add(viewer, [viewer](bool) { viewer->ChangeAllLevels(); });
  Object* selector = panel->AddChild("Levels", {310, 266});
  viewer->CanvasGroupLevels = selector->Add<CanvasGroup>();
  RoundButton(selector, "btPriorLevel", "icon_back", {-100, 0}, 48, {viewer, &frameLog::PriorLevel});
  viewer->labelLevel = LightWords(selector, "", {0, 0}, {140, 36}, 24);
  RoundButton(selector, "btNextLevel", "icon_next", {100, 0}, 48, {viewer, &frameLog::NextLevel});

  // This sheet and the one for the table have the same place and size, so the viewer gets a handle
  // on each: the object here, a CanvasGroup there.
  viewer->LogLoading = panel->AddChild("LogLoading", kSheetAt)->SetSize(kSheet);
  viewer->LogLoading->Add<Image>(kSlate);
  viewer->labelLoading = LightWords(viewer->LogLoading, "", {0, 0}, {800, 200}, 28);
  Object* values = panel->AddChild("LogValues", kSheetAt)->SetSize(kSheet);
  values->Add<Image>(kSlate);
  viewer->LogValues = values->Add<CanvasGroup>();
  Text* table = Words(values, "", {0, 0}, kSheet - Vec2(30, 20), 15);
  table->Color = kWhite;
  // Equal character widths and unwrapped lines keep the log's columns under one another.
  table->Monospace = true;
  table->Wrap = false;
  table->Page = 1;
  table->Align = Text::Horizontal::Left;
  table->VerticalAlign = Text::Vertical::Top;
  viewer->labelLogs = table;

  viewer->btPriorPage =
      RoundButton(panel, "btPriorPage", "icon_back", {-90, -278}, 48, {viewer, &frameLog::PriorPage})->Owner();
  viewer->labelPage = Words(panel, "", {0, -278}, {120, 34}, 22);
  viewer->btNextPage =
      RoundButton(panel, "btNextPage", "icon_next", {90, -278}, 48, {viewer, &frameLog::NextPage})->Owner();
  viewer->btExportExcel = SmallButton(panel, "btExportExcel", "Export", {370, -278}, {150, 48},
                                      {viewer, &frameLog::ExportToExcel}, kit::Tone::Green)
                              ->Owner();
}

}  // namespace game::scenes::editor
