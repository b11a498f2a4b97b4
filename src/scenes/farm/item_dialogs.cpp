/*
 * Builds the remove and speed-up dialogs on the given canvas and stores their forms in Farm.
 * Titles, the message and the price start empty; the forms hold pointers to those texts and so can
 * fill them in for the item at hand.
 */
#include "farm/farm.h"
#include "farm/farm_delete_item.h"
#include "farm/farm_speed_up.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

FarmDeleteItem* BuildRemoveDialog(Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "FarmDeleteItem", "", {640, 380});
  auto* form = window.Root->Add<FarmDeleteItem>();
  form->labelTitle = window.Title;
  kit::Panel(window.Panel, "inset", {-190, 30}, {170, 170});
  form->Picture = kit::Picture(window.Panel, "", {-190, 30}, {140, 140});
  form->labelMessage = kit::Label(window.Panel, "", {95, 30}, {360, 170}, 28);

  Button* yes = kit::TextButton(window.Panel, "btYes", "yes", {-125, -112}, kit::Tone::Red);
  Button* no = kit::TextButton(window.Panel, "btNo", "no", {125, -112}, kit::Tone::Blue);
  Button* close = kit::TextButton(window.Panel, "btOk", "close", {0, -112});
  // Yes calls just the form, while No and Close go straight to the dialog. Closing after a
  // confirmed removal is therefore up to ConfirmDelete.
  yes->OnClick.Add(form, &FarmDeleteItem::ConfirmDelete);
  for (Button* button : {no, close}) button->OnClick.Add(window.Dialog, &Dialog::CloseDialog);
  // The form gets the buttons' objects, so it can switch them on and off. Close stands in the
  // middle of the row, between the other two.
  form->btYes = yes->Owner();
  form->btNo = no->Owner();
  form->btClose = close->Owner();
  return form;
}

FarmSpeedUp* BuildSpeedUpDialog(Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "FarmSpeedUp", "", {560, 380});
  auto* form = window.Root->Add<FarmSpeedUp>();
  form->labelTitle = window.Title;
  kit::Label(window.Panel, "speedup_question", {0, 78}, {470, 80}, 28);
  form->labelProgress = kit::Counter(window.Panel, "TimeLeft", "icon_clock", {0, -8}, 270).Amount;

  form->btConfirm = kit::TextButton(window.Panel, "btConfirm", "", {0, -108});
  form->btConfirm->OnClick.Add(form, &FarmSpeedUp::ConfirmSpeedUp);
  // The price is the button's own caption, found by searching below its face. TextButton must keep
  // a Text there.
  form->labelPrice = form->btConfirm->Face->GetInChildren<Text>();
  window.Dialog->OkButton = form->btConfirm;
  return form;
}

}  // namespace

void BuildItemDialogs(Farm* farm, Object* canvas) {
  farm->FarmDeleteItem = BuildRemoveDialog(canvas);
  farm->FarmSpeedUp = BuildSpeedUpDialog(canvas);
}

}  // namespace game::scenes
