#include "services/crosspromotion.h"

#include <utility>

#include "core/loading_screen.h"
#include "core/main.h"
#include "platform/ui/canvas.h"
#include "services/links.h"
#include "services/promotion_files.h"
#include "services/send_mail_cross_platform.h"

namespace game {

void crosspromotion::OnCreate() {
  btEmail->SetActive(!Email.empty());
  btFacebook->SetActive(!FacebookURL.empty());
  btTwitter->SetActive(!TwitterURL.empty());
}

void crosspromotion::OnStart() {
  if (!UpdateUrl.empty()) Main::main->StartRoutine(UpdateCrossPromotion(UpdateUrl));
}

Routine crosspromotion::UpdateCrossPromotion(std::string server) {
  co_await Seconds(1);
  co_await promotion::Download(server);
}

bool crosspromotion::LeadsAnywhere(const GameConfig& config) {
  return !config.Email.empty() || !config.SocialPage.empty() || !config.NewsPage.empty() || !config.WebSite.empty() ||
         !config.CrossPromotionUrl.empty();
}

void crosspromotion::OnUpdate() {
  if (!Closing) return;
  CrossGroup->Alpha -= 2 * DeltaTime();
  if (CrossGroup->Alpha < 0) CrossGroup->Owner()->SetActive(false);
}

void crosspromotion::SendEmail() {
  SendMailCrossPlatform::SendEmail(Email, kProductName, "");
  PlaySound("sfx-click");
}

void crosspromotion::Facebook() {
  OpenConfiguredLink(FacebookURL);
  PlaySound("sfx-click");
}

void crosspromotion::Twitter() {
  OpenConfiguredLink(TwitterURL);
  PlaySound("sfx-click");
}

void crosspromotion::Close() {
  if (std::exchange(Closing, true)) return;
  PlaySound("sfx-click");
  LoadingScreen::LoadLevel("mainmenu");
}

}  // namespace game
