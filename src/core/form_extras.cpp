/*
 * Decides once, at creation, which buttons the panel keeps, and then sends each press to a scene
 * change, the rating control or a link. The two scene changes share one path, which closes the
 * dialog and saves before it loads.
 */
#include "core/form_extras.h"

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "services/crosspromotion.h"
#include "services/links.h"
#include "services/rate_control.h"
#include "services/store_links.h"

namespace game {

// A link that the build leaves empty takes its button away, as an edition that lacks it does.
void formExtras::OnCreate() {
  const Main& main = *Main::main;
  for (Object* button : {btTerms, btPrivacy, btRate}) button->SetActive(main.CanRate());
  btFacebook->SetActive(main.CanRate() && !main.Config.SocialPage.empty());
  btMoreGames->SetActive(main.CanShowAllButtonOnExtras() && !MoreGamesLink(main.Config).empty());
  btOurGames->SetActive(main.CanShowAllButtonOnExtras() && crosspromotion::LeadsAnywhere(main.Config));
}

void formExtras::LeaveFor(const char* scene) {
  Dialogs::CloseDialog(Owner());
  // The save is requested before the load, while the scene that the player is leaving is still the
  // current one.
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
