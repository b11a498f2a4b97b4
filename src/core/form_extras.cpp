#include "core/form_extras.h"

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "services/links.h"
#include "services/rate_control.h"

namespace game {

void formExtras::OnCreate() {
  for (Object* button : {btFacebook, btTerms, btPrivacy, btRate}) button->SetActive(Main::main->CanRate());
  for (Object* button : {btMoreGames, btOurGames}) button->SetActive(Main::main->CanShowAllButtonOnExtras());
}

void formExtras::LeaveFor(const char* scene) {
  Dialogs::CloseDialog(Owner());
  Main::main->Save();
  LoadingScreen::LoadLevel(scene);
}

void formExtras::Credits() { LeaveFor("credits"); }

void formExtras::OurGames() { LeaveFor("crosspromotion"); }

void formExtras::Rate() { RateControl::RateNow(); }

void formExtras::MoreGames() { RateControl::ShowMoreGames(); }

void formExtras::Facebook() { OpenConfiguredLink(Main::main->Config.SocialPage); }

void formExtras::Terms() { Main::main->OpenWebSite(kTermsPage); }

void formExtras::Privacy() { Main::main->OpenWebSite(kPrivacyPage); }

}  // namespace game
