/*
 * Carries a scene switch through the curtain. LoadLevel stores the target, blocks input and, once
 * the curtain is down, loads the scene "loading". There OnStart runs FillBar, which loads the
 * target but holds it back until ExitNow lets it in and lifts curtain and block.
 */
#include "core/loading_screen.h"

#include <utility>

#include "core/dialogs.h"
#include "core/loading.h"
#include "core/main.h"
#include "level/farm_reward.h"

namespace game {
namespace {

void BeginSwitch() {
  constexpr float kLongestSwitch = 100;
  LoadingScreen::LoadingNow = true;
  Main::main->SetBlockedUITickCount(kLongestSwitch);
}

}  // namespace

void LoadingScreen::LoadLevel(std::string scene) {
  if (scene != "credits") LasttLevelLoaded = scene;
  LevelToLoad = std::move(scene);
  BeginSwitch();
  // Rewards in the air would go with their scene.
  FarmReward::CreditAll();
  Dialogs::AbandonModals();
  Main::main->FadeInBlack({Main::main, [] { LoadScene("loading"); }});
}

void LoadingScreen::OnStart() {
  // An earlier switch may have ended since this one was asked for.
  BeginSwitch();
  StartRoutine(FillBar());
}

Routine LoadingScreen::FillBar() {
  constexpr int kSteps = 100;
  const Ref<Loading> panel = Main::main->Loading;
  panel->SetProgress(0);
  panel->ShowHalo(true);
  load_ = LoadScene(LevelToLoad, /*allowActivation=*/false);
  // The bar keeps its own time, 100 waits of 0.01 s or about a second, whatever the load has
  // reached.
  for (int step = 1; step <= kSteps; ++step) {
    panel->SetProgress(static_cast<float>(step) / kSteps);
    co_await Seconds(0.01f);
  }
  panel->ShowHalo(false);
  ExitNow();
}

void LoadingScreen::ExitNow() {
  LoadingNow = false;
  if (load_) load_->AllowActivation = true;
  Main::main->FadeOutBlack();
  Dialogs::CloseModals();
  // Assigned directly, since SetBlockedUITickCount can only lengthen a block.
  Main::main->BlockedUITickCount = 0;
}

}  // namespace game
