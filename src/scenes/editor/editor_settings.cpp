/*
 * Builds the right column with the level's limit, background, level items and water source, and
 * the panel beside it where the level's colours are chosen. The controls call BoardEditor's
 * methods, and the labels and panels that show the result are stored in the editor, so no setting
 * is kept here. The sprites of the colours must be in LevelTokens before the panel of colours is
 * built, since it makes one tile for each of them.
 */
#include "scenes/editor/editor_parts.h"

namespace game::scenes::editor {
namespace {

constexpr float kWidth = 172;

Toggle* Switch(Object* parent, std::string name, std::string_view text, Vec2 at, float width, Action onClick) {
  Toggle* toggle = Tile(parent, std::move(name), at, {width, 36});
  LightWords(toggle->Face, text, {0, 1}, {width - 10, 28});
  // Action takes no argument, so the new state is dropped and the action runs both when the switch
  // goes on and when it goes off.
  toggle->OnChanged.Add(toggle, [onClick](bool) { onClick(); });
  return toggle;
}

void BuildLimit(BoardEditor* editor, Object* top) {
  Words(top, "Limit", {0, -28}, {kWidth, 22});
  editor->MovesLimited =
      Switch(top, "btMovesLimited", "Moves", {-44, -62}, 84, {editor, &BoardEditor::MovesLimitedClick});
  editor->Timed = Switch(top, "btTimed", "Seconds", {44, -62}, 84, {editor, &BoardEditor::TimedClick});
  editor->labelMovimentsLimitValue =
      Stepper(top, "MovesLimitedPanel", {0, -106}, kWidth, {editor, &BoardEditor::LessMoviments},
              {editor, &BoardEditor::MoreMovimentsLimit}, 36);
  // Stepper returns the number, so its row is the parent of the number's object. This row and the
  // one for the time lie at the same place, and the editor keeps both so that either can be
  // hidden.
  editor->MovesLimitedPanel = editor->labelMovimentsLimitValue->Owner()->Parent();
  Text* time = Stepper(top, "TimedPanel", {0, -106}, kWidth, {editor, &BoardEditor::LessTime},
                       {editor, &BoardEditor::MoreTime}, 36);
  editor->labelTimeLimitValue = time;
  editor->TimedPanel = time->Owner()->Parent();
  Button* field = kit::BareButton(editor->TimedPanel, "btTypeTime", {0, 0}, {94, 36});
  field->Face->Add<Image>("counter");
  field->OnClick.Add(editor, &BoardEditor::EditTime);
  // The field was added after the number and would cover it, so the number moves back to the
  // front. The field's 94 fits in the 100 that the stepper leaves between its buttons.
  time->Owner()->SetSize({80, 30})->MoveToFront();
  Words(top, "Shift steps by 10, Alt by 100.", {0, -140}, {kWidth, 18}, 11)->Color = kit::kSoftInk;
}

void BuildAvailableTokens(BoardEditor* editor, Object* canvas) {
  Object* panel = kit::Panel(canvas, "paper", {-kRightColumn, -40}, {300, 400})->Owner();
  panel->Name = "AvailableTokens";
  // With the pivot on the right, the offset of -204 applies to the panel's right edge, which
  // therefore touches the settings column.
  panel->SetAnchor(anchor::kRight)->SetPivot(anchor::kRight)->Add<CanvasGroup>();
  editor->AvailableTokens = panel;
  Words(panel, "The level's colours", {0, 170}, {260, 26}, 20);
  for (const Sprite* colour : editor->LevelTokens.TokenSprites) {
    // The count before the push is the tile's place, so TokenChoices has to start empty and runs
    // parallel to TokenSprites. Five rows of five fit, the last at y = -96; a sixth at -150 would
    // run into the buttons.
    const int index = static_cast<int>(editor->TokenChoices.size());
    const PictureChoice choice =
        PictureTile(panel, "bt_" + colour->Name, colour->Name, GridPlace(index, 5, 54, 120), 52);
    // For the very first level, which has no level before it to take its colours from.
    choice.Toggle->SetOn(index < 5);
    // Added after the tile's first state is set, so that SetAvailableTokens doesn't run on a
    // half-filled TokenChoices.
    choice.Toggle->OnChanged.Add(editor, [editor](bool) { editor->SetAvailableTokens(); });
    editor->TokenChoices.push_back(choice);
  }
  SmallButton(panel, "btShuffleTokens", "Any five", {-66, -160}, {124, 38}, {editor, &BoardEditor::ShuffleTokens});
  SmallButton(panel, "btHideTokens", "Done", {66, -160}, {124, 38}, {editor, &BoardEditor::ShowHideAvailableTokens},
              kit::Tone::Green);
}

}  // namespace

void BuildSettings(BoardEditor* editor, Object* canvas) {
  Object* top = SideColumn(canvas, "Settings", anchor::kRight, kRightColumn);
  BuildLimit(editor, top);

  Words(top, "Background", {0, -184}, {kWidth, 22});
  editor->labelBackground = Stepper(top, "BackgroundPanel", {0, -218}, kWidth, {editor, &BoardEditor::PriorBackground},
                                    {editor, &BoardEditor::NextBackground}, 36);
  Words(top, "Level items at once", {0, -270}, {kWidth, 22});
  editor->labelMaxLevelItems = Stepper(top, "MaxLevelItems", {0, -304}, kWidth, {editor, &BoardEditor::LessLevelItems},
                                       {editor, &BoardEditor::MoreLevelItems}, 36);

  editor->WaterSourceToggle =
      Switch(top, "btWaterSource", "Water source", {0, -372}, kWidth, {editor, &BoardEditor::WaterSource});
  Words(top, "Its row, from the top", {0, -410}, {kWidth, 22}, 14);
  // Rows count from the top, so the minus button moves the source up and the plus button moves it
  // down.
  editor->labelWaterSourceRow = Stepper(top, "WaterSourceRow", {0, -442}, kWidth, {editor, &BoardEditor::WaterSourceUp},
                                        {editor, &BoardEditor::WaterSourceDown}, 36);

  Button* colours =
      SmallButton(top, "btAvailableTokens", "", {0, -520}, {176, 36}, {editor, &BoardEditor::ShowHideAvailableTokens});
  editor->labelAvailableTokens = colours->Face->GetInChildren<Text>();
  // Has to come before BuildAvailableTokens, which would find no colours to make tiles for.
  editor->LevelTokens.TokenSprites = ColourSprites();
  int index = 0;
  // The reference stores each picture in the editor's own slot. Three fit in a row, so index 3
  // starts the next one at y = -636.
  for (Ref<Image>& token : editor->LevelTokens.Tokens)
    token = kit::Picture(top, "", GridPlace(index++, 3, 56, -580), Vec2(52));
  BuildAvailableTokens(editor, canvas);
}

}  // namespace game::scenes::editor
