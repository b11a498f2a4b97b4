/*
 * Runs the dialog that asks for a rating and passes the answer on to RateControl. Rating and
 * refusing both set DontAsk and have it saved, while a reminder only closes the dialog and leaves
 * the counters as they are.
 */
#include "services/form_rate.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "services/rate_control.h"

namespace game {

void formRate::Show() {
  // Only the notice stays above it.
  Object* holder = Owner()->Parent();
  const int siblings = static_cast<int>(holder->Parent()->Children().size());
  // Among five siblings the holder gets index 3, which leaves one above it; a lone holder would
  // get -1, so the index is held at 0.
  holder->SetSiblingIndex(std::max(siblings - 2, 0));
  Dialogs::ShowDialog(Owner());
}

void formRate::Close() { Dialogs::CloseDialog(Owner()); }

void formRate::OnEnable() {
  labelRate->Set(Format(Translate("rategametext"), fmt::format("<color=#274906>{}</color>", kProductName)));
  // The pulse is relative, so the scale is first set back to 1; it then swings between 1 and 1.15.
  Object* button = btRateNow->Owner()->SetScale(1);
  tween::Scale(button, 0.15f, 1).SetRelative().SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

void formRate::OnDisable() {
  // The pulse loops forever and has to be ended here; the button itself may already be gone.
  if (btRateNow) tween::Complete(btRateNow->Owner());
}

void formRate::RateNow() {
  PlaySound("sfx-click");
  RateControl::instance->DontAsk = true;
  // The version is set before RateControl::RateNow, because the save in there stores it, and a
  // later start honours DontAsk only for that version.
  RateControl::instance->LastVersionRated = Main::main->Version();
  RateControl::RateNow();
  Close();
}

void formRate::RemindLater() {
  PlaySound("sfx-click");
  Close();
}

void formRate::NoThanks() {
  PlaySound("sfx-click");
  RateControl::instance->DontAsk = true;
  RateControl::instance->Save();
  Close();
}

}  // namespace game
