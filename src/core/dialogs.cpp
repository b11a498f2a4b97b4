/*
 * Keeps the stack of open dialogs and sends keys to its top. ShowDialog pushes an entry and starts
 * the entrance; CloseDialog removes the entry before the slide out, so a closing dialog no longer
 * receives keys. Abandoned dialogs wait in a second list for CloseModals. A key that the top
 * dialog has no usable button for is passed on through the flags of ReturnEscapeEvent.
 */
#include "core/dialogs.h"

#include <algorithm>
#include <utility>

#include "core/main.h"
#include "core/return_escape_event.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace game {
namespace {

bool IsOpen(const Dialog* dialog) {
  return std::ranges::find(Dialogs::Modals, dialog, &Ref<Dialog>::Get) != Dialogs::Modals.end();
}

void BlockInput(float seconds) {
  if (Main::main) Main::main->SetBlockedUITickCount(seconds);
}

// Tells whether the top dialog has such a button, ready for use.
bool PressOnTop(Ref<Button> Dialog::*which) {
  if (Dialogs::Modals.empty()) return false;
  // The star reaches the dialog through its Ref first; .*which then picks one of its button
  // fields.
  const Button* button = *Dialogs::Modals.back().*which;
  if (!button || !button->Interactable || button->OnClick.Empty()) return false;
  button->OnClick();
  return true;
}

}  // namespace

void Dialogs::ShowDialog(Dialog* dialog, float delay, ShowDialogEffect effect, Action onShow) {
  // Set before the test for an open dialog, so showing one again still replaces its OnShow and
  // drops its OnHide.
  dialog->OnShow = std::move(onShow);
  dialog->OnHide = {};
  if (IsOpen(dialog)) return;

  Modals.emplace_back(dialog);
  // Stops a slide out that is still playing and clears closing_, which keeps a running EndClose
  // from switching the dialog off again.
  dialog->Rest();
  dialog->Owner()->SetActive(true);
  if (dialog->FocusOnShow) dialog->FocusOnShow->Select();
  PlaySound("sfx_show", 1, 1, delay);
  // Being enabled may have been enough for it to close itself.
  if (!dialog->IsClosing()) dialog->PlayEntrance(delay, effect);
  dialog->OnShow();
  BlockInput(delay + 0.7f);
}

void Dialogs::ShowDialog(Object* object) {
  Dialog* dialog = object->Get<Dialog>();
  if (!object->ActiveSelf() || dialog->IsClosing()) ShowDialog(dialog);
}

void Dialogs::CloseDialog(Dialog* dialog, Action onHide) {
  // During a close, a call without an action keeps the earlier one, while a call with an action
  // replaces it.
  if (onHide || !dialog->IsClosing()) dialog->OnHide = std::move(onHide);
  if (dialog->IsClosing()) return;
  std::erase_if(Modals, [dialog](const Dialog* open) { return open == dialog; });
  PlaySound("sfx_show");
  dialog->PlayClose();
  BlockInput(0.5f);
}

void Dialogs::CloseDialog(Object* object, Action onHide) { CloseDialog(object->Get<Dialog>(), std::move(onHide)); }

void Dialogs::CloseModals() {
  // Joins the open dialogs to those abandoned earlier, so one loop hides both.
  AbandonModals();
  for (const Ref<Dialog>& dialog : std::exchange(abandoned_, {})) {
    if (!dialog) continue;
    dialog->Rest();
    dialog->Owner()->SetActive(false);
  }
}

void Dialogs::AbandonModals() {
  abandoned_.insert(abandoned_.end(), Modals.begin(), Modals.end());
  Modals.clear();
}

void Dialogs::RouteKeys() {
  // A scene that is reloaded on the spot takes its open dialogs with it.
  std::erase_if(Modals, [](const Dialog* dialog) { return !dialog; });
  if (input::KeyPressed("Escape") && !PressOnTop(&Dialog::EscapeButton)) ReturnEscapeEvent::EscapePressed = true;
  if (input::KeyPressed("Return") && !PressOnTop(&Dialog::OkButton)) ReturnEscapeEvent::OkPressed = true;
}

}  // namespace game
