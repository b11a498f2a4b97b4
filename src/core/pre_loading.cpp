/*
 * Holds back the main menu for as long as the terms dialog's object is active; if none are due and
 * it is inactive, the menu loads at once.
 */
#include "core/pre_loading.h"

#include "core/dialogs.h"
#include "core/form_terms_privacy.h"
#include "core/loading_screen.h"
#include "core/main.h"

namespace game {

bool PreLoading::TermsAreDue() { return Main::main->CanRate() && !game::formTermsPrivacy::Accepted(); }

Routine PreLoading::Gate() {
  if (TermsAreDue()) Dialogs::ShowDialog(formTermsPrivacy->Owner());
  while (formTermsPrivacy->Owner()->ActiveSelf()) co_await NextFrame();
  LoadingScreen::LoadLevel("mainmenu");
}

}  // namespace game
