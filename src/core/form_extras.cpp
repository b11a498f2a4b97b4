#include "core/form_extras.h"

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"

namespace game {

void formExtras::OnCreate() {
  for (Object* button : {btFacebook, btTerms, btPrivacy, btRate}) button->SetActive(Main::main->CanRate());
  btMoreGames->SetActive(Main::main->CanShowAllButtonOnExtras());
}

void formExtras::Credits() {
  Dialogs::CloseDialog(Owner());
  Main::main->Save();
  LoadingScreen::LoadLevel("credits");
}

void formExtras::Facebook() {
  if (const std::string& page = Main::main->Config.SocialPage; !page.empty()) OpenLink(page);
}

void formExtras::Terms() { Main::main->OpenWebSite(kTermsPage); }

void formExtras::Privacy() { Main::main->OpenWebSite(kPrivacyPage); }

}  // namespace game
