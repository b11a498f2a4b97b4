/*
 * Shows a tutorial message in two steps: the text and the closing action are set at once, and a
 * routine opens the dialog a frame later. Closing clears the timer, the highlight and the arrows,
 * while the closing action and the save wait until the component is disabled.
 */
#include "core/frame_message.h"

#include <utility>

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/text/text.h"
#include "progression/arrow_help.h"

namespace game {

void frameMessage::OnCreate() {
  for (ArrowHelp* arrow : {ArrowBook, ArrowPlay, ArrowFirstBuilding}) arrow->Owner()->SetActive(false);
}

void frameMessage::Show(std::string_view tag, Action onClose, bool autoClose, Action onShow) {
  onClose_ = std::move(onClose);
  labelMessage->SetTerm(tag);
  // Main hosts the routine, so its wait doesn't depend on this panel being switched on.
  Main::main->StartRoutine(Appear(autoClose, std::move(onShow)));
}

Routine frameMessage::Appear(bool autoClose, Action onShow) {
  co_await NextFrame();
  Dialogs::ShowDialog(Owner());
  if (Graphic* backdrop = Owner()->Get<Dialog>()->Black) backdrop->Owner()->SetActive(!autoClose);
  if (autoClose) autoClose_ = tween::DelayedCall(2, {this, &frameMessage::Close});
  onShow();
}

void frameMessage::ShowHelpMask(Vec2 position, Vec2 size) {
  HelpMask->SetAnchoredPosition(position)->SetSize(size)->SetActive(true);
}

void frameMessage::HideHelpMask() { HelpMask->SetActive(false); }

void frameMessage::Close() {
  // A message closed by hand must not leave its two-second timer running, or that would close the
  // next one early.
  autoClose_.Kill();
  HideHelpMask();
  for (ArrowHelp* arrow : {ArrowBook, ArrowPlay, ArrowFirstBuilding}) arrow->Hide();
  Dialogs::CloseDialog(Owner());
}

void frameMessage::OnDisable() {
  std::exchange(onClose_, {})();
  if (Main::main) Main::main->Save();
}

}  // namespace game
