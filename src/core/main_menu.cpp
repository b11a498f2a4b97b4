/*
 * Runs the main menu: it opens dialogs, starts scene switches and handles the social login.
 * OnStart makes a fresh record when the current one has no name. OnUpdate keeps the greeting and
 * the login button up to date, and checks the cloud once until a new login asks for it again.
 * Login answers arrive through the static instance, which is set while the menu is enabled.
 */
#include "core/main_menu.h"

#include <utility>

#include "core/dialogs.h"
#include "core/form_error.h"
#include "core/loading.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "editor/board_editor.h"
#include "level/level.h"
#include "platform/animation/animator.h"
#include "platform/net/backend_client.h"
#include "platform/net/social_login.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "services/cloud_save_manager.h"
#include "services/play_fab_utils.h"

namespace game {
namespace {

// The name in the record of a game that was begun on this device, which the menu greets as it stands.
constexpr char kLocalPlayer[] = "Local";

}  // namespace

void MainMenu::OnCreate() {
  Main& main = *Main::main;
  LoadingScreen::LasttLevelLoaded = "mainmenu";
  BuildVersion->Set(fmt::format("<color=white>Version</color> {}  <color=white>- Build</color> {}", main.Version(),
                                main.VersionDate()));
  BuildVersion->Owner()->SetActive(main.isCheatEnabled());
  main.FadeOutBlack();
}

void MainMenu::OnEnable() {
  instance = this;
  Sky.Follow(Main::main->Loading->Sky);
}

void MainMenu::OnStart() {
  // From here on, levels are the farm's again.
  BoardEditor::Running = Level::WaterLevelfromEditor = false;
  if (Main::main->player().Name.empty()) ResetSaveGame();
  Main::main->SetBlockedUITickCount(2);
  btLevelEditor->SetActive(Main::main->Config.LevelEditor);
  btQuit->SetActive(false);
  btMoreGames->SetActive(!Main::main->Config.WebSite.empty());
  btFacebook->SetActive(CanLogIn());
  Animator->SetTrigger("Show");
  PlayMusic("menu");
}

void MainMenu::OnUpdate() {
  const std::string& name = Main::main->player().Name;
  edWelcome->Set(Format(Translate("welcome"), name.empty() ? Translate("player") : name));
  UpdateLoginButton();
  CheckCloudOnce();
}

void MainMenu::OnDisable() {
  // Cleared before the cancel, so an answer sent during it would find no menu.
  instance = nullptr;
  CancelLogin();
}

// The reverse of OnEnable: there the menu's sky follows the panel's, and from then on the panel's
// follows the menu's.
void MainMenu::OnLateUpdate() { Main::main->Loading->Sky.Follow(Sky); }

void MainMenu::UpdateLoginButton() {
  auto* group = btFacebook->Get<CanvasGroup>();
  const bool wanted = CanLogIn() && !PlayerData().TemDadosFacebook();
  // A running fade is left to finish. As this is called on every update, a change meanwhile is
  // picked up afterwards.
  if (wanted == btFacebook->ActiveSelf() || tween::IsTweening(group)) return;
  // Fading in needs the button active first; fading out switches it off only at the end.
  btFacebook->SetActive(true);
  tween::Fade(group, wanted ? 1 : 0, 0.5f).OnComplete({this, [this, wanted] { btFacebook->SetActive(wanted); }});
}

void MainMenu::Play() {
  constexpr float kHideSeconds = 1;
  // Later presses stop here, so a second click cannot schedule another switch.
  if (std::exchange(leaving_, true)) return;
  Main::main->Save();
  Main::main->SetBlockedUITickCount(kHideSeconds);
  Animator->SetTrigger("Hide");
  const char* scene = PlayerData().NeedShowIntro ? "intro" : "farm";
  // Waits as long as the input block, which LoadLevel then extends for the switch itself.
  tween::DelayedCall(kHideSeconds, {this, [scene] { LoadingScreen::LoadLevel(scene); }});
}

void MainMenu::Options() { Dialogs::ShowDialog(Main::main->formOptions); }

void MainMenu::Extras() { Dialogs::ShowDialog(Main::main->formExtras); }

void MainMenu::Quit() { Dialogs::ShowDialog(Main::main->formQuitGame); }

void MainMenu::LevelEditor() {
  Main::main->Save();
  LoadingScreen::LoadLevel("editor");
}

void MainMenu::MoreGames() { Main::main->OpenWebSite(); }

void MainMenu::ResetSaveGame() {
  Main::main->CloudSaveManager->ForgetAccount();
  // Replaces the player's whole record; settings outside it, such as the language, stay.
  Main::main->player() = Player(kLocalPlayer);
}

bool MainMenu::CanLogIn() { return Main::main->SocialLogin->IsSetUp() && Main::main->Backend->IsSetUp(); }

void MainMenu::LoginFacebook() {
  Dialogs::ShowDialog(formLogin);
  Main::main->SocialLogin->LogIn({"public_profile", "email"}, Translate("login_farewell"), [](const auto& token) {
    // The answer looks the menu up instead of capturing it, because the menu may be gone by then.
    if (instance) instance->AuthCallback(token);
  });
}

void MainMenu::CancelLogin() {
  if (Main::main && Main::main->SocialLogin) Main::main->SocialLogin->Cancel();
}

void MainMenu::AuthCallback(const std::optional<AccessToken>& token) {
  Dialogs::CloseDialog(formLogin);
  if (!token) return LogInfo("User cancelled login");

  CloudSaveManager* cloud = Main::main->CloudSaveManager;
  cloud->ForgetAccount();
  // Lets CheckCloudOnce run again for the new account.
  checkedSaveFromCloud_ = false;
  LogInfo("Logged in as {}", token->UserId);
  PlayerData().FacebookUserID = token->UserId;
  PlayerData().StoreAccessToken(token->TokenString);
  for (const std::string& permission : token->Permissions) LogInfo("Permission: {}", permission);
  formError->Show("cloudsave", "cloudsucess", {cloud, &CloudSaveManager::CheckSaveFromCloudNow});
}

void MainMenu::CheckCloudOnce() {
  if (checkedSaveFromCloud_ || !PlayerData().TemDadosFacebook()) return;
  // Until the connection stands, each update ends here and the check stays due.
  if (!PlayFabUtils::Connected) return PlayFabUtils::Connect();
  Main::main->CloudSaveManager->CheckSaveFromCloudNow();
  checkedSaveFromCloud_ = true;
}

}  // namespace game
