/*
 * Builds the dialog with a level's results and hands its parts to formLevelCompleted through that
 * form's fields. BuildCompletedForm makes the modal root first, then the confetti and the panel,
 * which the small helpers fill. Labels made with an empty term have no text until the form sets
 * it. Some parts share one place, so of those only one should be active at a time.
 */
#include "scenes/level/level_parts.h"

#include "core/dialog.h"
#include "level/form_level_completed.h"
#include "level/level_ui.h"
#include "level/objective_completed.h"
#include "platform/animation/particles.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

// It returns the value, whose parent is the whole line.
Text* ResultLine(Object* parent, std::string_view icon, std::string_view term, float y) {
  Object* line = parent->AddChild("Result", {0, y});
  kit::Picture(line, icon, {-206, 0}, {40, 40});
  kit::Label(line, term, {-40, 0}, {270, 40}, 25)->Align = Text::Horizontal::Left;
  // Right-aligned in a box that ends at x = 160 + 136 / 2 = 228, so the values of all lines form
  // one column.
  Text* value = kit::Label(line, "", {160, 0}, {136, 42}, 29);
  value->Align = Text::Horizontal::Right;
  value->Wrap = false;
  return value;
}

// The icon gets no position here: icons of one parent lie on top of each other until something
// spreads them out.
ObjectiveCompleted* GoalIcon(Object* parent) {
  auto* icon = parent->AddChild("Objective")->SetActive(false)->Add<ObjectiveCompleted>();
  icon->spriteObjective = kit::Picture(icon->Owner(), "", {0, 12}, {88, 88});
  icon->labelQtde = kit::Caption(icon->Owner(), "", {6, -38}, {110, 36}, 28);
  return icon;
}

// The emitter is a strip 1500 wide, and a rate of 40 over a duration of 5 comes to about 200
// pieces.
void AddConfetti(Object* parent) {
  auto* confetti = parent->AddChild("Confetti", {0, 410})->Add<ParticleSystem>("fx_confetti");
  confetti->Tints = {kit::kGold, kit::kLeaf, kit::kSky, Rgb(0xff6a5a), Rgb(0xff9ad0)};
  confetti->EmitterShape = ParticleSystem::Shape::Box;
  confetti->ShapeSize = {1500, 10};
  confetti->Rate = 40;
  confetti->Duration = 5;
  confetti->Lifetime = {3.5f, 5};
  confetti->Speed = {120, 240};
  confetti->Direction = {250, 290};
  confetti->Angle = {0, 360};
  confetti->Spin = {-260, 260};
}

}  // namespace

void BuildCompletedForm(LevelUI* screen, Object* canvas) {
  Dialog* dialog = kit::Modal(canvas, "formLevelCompleted");
  dialog->BlackAlpha = 0.4f;
  Object* root = dialog->Owner();
  auto* form = root->Add<formLevelCompleted>();
  screen->formLevelCompleted = form;
  AddConfetti(root);
  kit::Picture(root, "vessa", {-345, -164});
  Object* panel = kit::Panel(root, "panel", {110, -6}, {580, 610})->Owner();
  // The ribbon sits as in kit::Window, at half the panel's height less 12: 610 / 2 - 12 = 293. A
  // new panel height has to change this too.
  form->labelTitle = kit::Ribbon(panel, "", {0, 293}, 500);

  form->PanelOrder = kit::Panel(panel, "inset", {0, 168}, {500, 136})->Owner();
  for (auto& icon : form->Objectives) icon = GoalIcon(form->PanelOrder);
  // The seal hangs on the panel and not on PanelOrder, so hiding PanelOrder leaves it in sight.
  // The number is a child of the seal and tilts with it.
  Object* seal = kit::Picture(panel, "icon_order", {-268, 250}, {92, 92})->Owner()->SetAngle(10);
  form->labelOrderNumber = kit::Caption(seal, "", {0, -4}, {70, 44}, 34);
  // Same place and size as PanelOrder, which it would cover if both were active.
  form->PanelWater = kit::Panel(panel, "inset", {0, 168}, {500, 136})->Owner();
  kit::Picture(form->PanelWater, "bucket_full", {-170, 0}, {112, 112});
  form->labelWater = kit::Label(form->PanelWater, "level_well_filled", {64, 0}, {330, 100}, 28);

  form->lbTime = ResultLine(panel, "icon_clock", "level_time", 62);
  form->lbMovements = ResultLine(panel, "icon_moves", "level_moves", 12);
  form->lbRemainingMovements = ResultLine(panel, "icon_check", "level_moves_left", -38);
  // Shares its row with lbRemainingMovements, while the other rows are 50 apart.
  form->lbRemainingTime = ResultLine(panel, "icon_check", "level_time_left", -38);
  form->lbLevelGold = ResultLine(panel, "coin", "level_coins_earned", -88);
  form->lbBonusGold = ResultLine(panel, "chest_opened", "level_coins_found", -138);

  form->btContinue = kit::TextButton(panel, "btContinue", "level_continue", {0, -218}, kit::Tone::Green, {280, 80});
  form->btContinue->Owner()->Add<CanvasGroup>();
  form->btContinue->OnClick.Add(form, &formLevelCompleted::Continue);
  dialog->OkButton = form->btContinue;
}

}  // namespace game::scenes
