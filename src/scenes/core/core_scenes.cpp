/*
 * Binds scene and form names to functions that fill a given root object, and holds the builders of
 * three short scenes itself. RegisterCore builds nothing: the objects are made when one of these
 * functions is run. The larger builders are declared in parts.h and take the same kind of root.
 * The main object is made on the way into "start", ahead of that scene's own content.
 */
#include "scenes/core/core_scenes.h"

#include "core/loading_screen.h"
#include "core/main.h"
#include "core/publisher_splash.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "core/splash.h"
#include "core/sprite_fade_in_out.h"
#include "platform/scene/templates.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

void BuildPublisherSplash(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "PublisherSplash", sorting::kScenery);
  auto* splash = canvas->Add<PublisherSplash>();
  splash->SplashSprites = kit::Picture(canvas, "", {0, 0});
  splash->SplashSprites->Owner()->Stretch();
  Object* cover = canvas->AddChild("Black")->Stretch();
  cover->Add<Image>(kBlack);
  splash->Black = cover->Add<SpriteFadeInOut>();
}

void BuildLogoScreen(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "Splash", sorting::kScenery);
  Image* logo = kit::Picture(canvas, "maker_logo", {0, 0});
  tween::Scale(logo->Owner(), 1.08f, 5).SetEase(Ease::Linear);
  canvas->Add<Splash>()->Logo = logo;
}

void BuildLoadingScene(Object* root) {
  Object* object = root->AddChild("LoadingScreen");
  object->Add<LoadingScreen>();
  // It uses up the keys pressed during a switch, which would otherwise act on the next scene.
  object->Add<ReturnEscapeEvent>();
}

}  // namespace

void RegisterCore(const GameConfig& config) {
  // config is copied into the closure, which can therefore run after the caller's reference has
  // ended.
  RegisterScene("start", [config](Object* root) {
    // Skipped once Main::main is set, so that entering the scene again does not make a second main
    // object.
    if (!Main::main) BuildMainObject(root, config);
    BuildPublisherSplash(root);
  });
  RegisterScene("splash", BuildLogoScreen);
  RegisterScene("terms", BuildTermsGate);
  RegisterScene("loading", BuildLoadingScene);
  RegisterScene("mainmenu", BuildMainMenu);
  RegisterScene("intro", BuildIntro);
  RegisterScene("credits", BuildCredits);
  RegisterTemplate("Prefabs/formOptions", BuildOptionsForm);
  RegisterTemplate("Prefabs/formQuitGame", BuildQuitForm);
  RegisterTemplate("Prefabs/formExtras", BuildExtrasForm);
  // BuildErrorForm neither stretches its parent nor returns void, so the lambda does the one and
  // drops the result.
  RegisterTemplate("Prefabs/formNotice", [](Object* root) { BuildErrorForm(root->Stretch()); });
}

}  // namespace game::scenes
