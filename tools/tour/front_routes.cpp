/*
 * Takes pictures of what lies outside the farm and the puzzles: logo, main menu and its dialogs,
 * credits, promotion, loading screen, terms and intro. The route starts by waiting for the splash
 * scene, so it needs a session that has only just begun. Dialogs that are awkward to reach by taps
 * are opened directly.
 */
#include "core/dialogs.h"
#include "core/form_error.h"
#include "core/intro.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/main_menu.h"
#include "platform/scene/scenes.h"
#include "services/cloud_save_manager.h"
#include "services/form_cloud_save.h"
#include "services/form_rate.h"
#include "services/rate_control.h"
#include "tour/routes.h"

namespace game::tour {
namespace {

void Show(Walk& walk, Dialog* dialog, const std::string& name) {
  Dialogs::ShowDialog(dialog);
  walk.Stop(name);
  Dialogs::CloseModals();
}

void MenuDialogs(Walk& walk) {
  walk.Tap("btOptions");
  walk.Stop("options");
  walk.Peek("btLanguage", "languages");
  walk.CloseDialog();
  walk.Peek("btExtras", "extras");
  Show(walk, Main::main->formQuitGame, "quit");
  Show(walk, MainMenu::instance->formLogin, "login");

  MainMenu::instance->formError->Show("cloudsave", "cloudsucess");
  walk.Stop("notice");
  walk.CloseDialog();
  Main::main->SaveNow();
  Main::main->CloudSaveManager->formCloudSave->Show(PlayerData());
  walk.Stop("cloud");
  walk.Tap("btUseLocal");
  walk.Wait(1);
  Dialogs::CloseModals();
  RateControl::instance->formRate->Show();
  walk.Stop("rate");
  walk.CloseDialog();
}

}  // namespace

void FrontScreens(Walk& walk) {
  walk.Await("the logo", [] { return ActiveSceneName() == "splash"; });
  walk.Stop("logo", 1.2f);
  walk.GoTo("mainmenu");
  walk.Stop("menu", 2);
  MenuDialogs(walk);

  walk.GoTo("credits");
  walk.Stop("credits", 4);
  walk.GoTo("crosspromotion");
  walk.Stop("promotion", 1.5f);
  // Started without waiting for the menu, so that the walk can stop while the loading scene is
  // still the active one.
  LoadingScreen::LoadLevel("mainmenu");
  walk.Await("the loading screen", [] { return ActiveSceneName() == "loading"; });
  walk.Stop("loading", 0.5f);
  // Only the editions for stores ask.
  const Publisher edition = std::exchange(Main::main->Config.Publisher, Publisher::WindowsStore);
  walk.GoTo("terms");
  walk.Stop("terms");
  walk.Tap("btAccept");
  walk.Await("the menu", [] { return ActiveSceneName() == "mainmenu"; });
  // The configured edition comes back only once the terms have led to the menu, so the intro runs
  // under it again.
  Main::main->Config.Publisher = edition;
  walk.GoTo("intro");
  for (int page = 1; page <= Intro::kPages; ++page) {
    walk.Await("the page's end", [&] { return walk.Find("labelClickToContinue") != nullptr; });
    walk.Stop(fmt::format("intro{}", page), 0.4f);
    walk.Tap(ScreenSize() / 2.0f);
    // Gives the old page's label time to go; if it were still there, the next Await would pass at
    // once.
    walk.Wait(0.3f);
  }
}

}  // namespace game::tour
