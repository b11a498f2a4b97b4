/*
 * Registers the promotion scene and two templates under their names, and builds the service
 * components with their dialogs. BuildServices puts the components on one object below the main
 * object, while the form for choosing a save goes on the main canvas. BuildMenuServices adds the
 * login dialog and the banner for the main menu, and reads the configuration through Main::main,
 * which must be set by then. In each dialog the buttons are bound to methods of the component that
 * acts on the choice.
 */
#include "scenes/services/services_scenes.h"

#include "core/main.h"
#include "core/main_menu.h"
#include "platform/net/backend_client.h"
#include "platform/net/social_login.h"
#include "platform/scene/templates.h"
#include "scenes/core/parts.h"
#include "scenes/kit/window.h"
#include "services/cloud_save_manager.h"
#include "services/form_cloud_save.h"
#include "services/form_rate.h"
#include "services/more_games_banner.h"
#include "services/rate_control.h"

namespace game::scenes {
namespace {

using kit::Tone;

// What BuildCloudForm needs from a finished card: the texts to store in the form and the button,
// which is still unbound.
struct GameCard {
  Text *Time, *Level, *Experience;
  Button* Choose;
};

GameCard BuildGameCard(Object* panel, float x, const char* icon, const char* title, const char* buttonName) {
  Object* card = kit::Panel(panel, "inset", {x, -62}, {370, 380})->Owner();
  kit::Picture(card, icon, {-132, 138});
  kit::Label(card, title, {36, 138}, {256, 56}, 30);
  Text* time = kit::Label(card, "", {0, 76}, {330, 40}, 24);

  Object* progress = card->AddChild("Level", {0, -10});
  kit::Picture(progress, "xp", {-100, 0});
  Text* level = kit::Caption(progress, "", {-100, -4}, {56, 44}, 30);
  kit::Label(progress, "cloud_experience", {60, 20}, {200, 30}, 22)->Color = kit::kSoftInk;
  Text* experience = kit::Label(progress, "", {60, -18}, {200, 40}, 32);
  // The values follow the order of GameCard's members. The first three are all Text pointers, so a
  // swap would compile and show the wrong figures.
  return {time, level, experience, kit::TextButton(card, buttonName, "cloud_keep", {0, -128}, Tone::Green, {310, 72})};
}

formCloudSave* BuildCloudForm(Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "formCloudSave", "cloudsave", {860, 600});
  // The only way on is to choose.
  window.Close->Owner()->SetActive(false);
  // Hiding the close button is not enough, as the Escape key could still press it.
  window.Dialog->EscapeButton = nullptr;
  kit::Label(window.Panel, "cloud_question", {0, 186}, {740, 90}, 25);

  auto* form = window.Root->Add<formCloudSave>();
  // The cards are 370 wide and centred at -195 and 195. That leaves 20 between them, and their
  // outer edges at 380 stay within the window's half width of 430.
  const GameCard local = BuildGameCard(window.Panel, -195, "icon_device", "cloud_local", "btUseLocal");
  form->localSave = local.Time;
  form->localLevelXPLevel = local.Level;
  form->localLevelXPValue = local.Experience;
  local.Choose->OnClick.Add(form, &formCloudSave::UseLocal);
  const GameCard cloud = BuildGameCard(window.Panel, 195, "icon_cloud", "cloud_remote", "btUseCloud");
  form->cloudSave = cloud.Time;
  form->cloudLevelXPLevel = cloud.Level;
  form->cloudLevelXPValue = cloud.Experience;
  cloud.Choose->OnClick.Add(form, &formCloudSave::UseCloud);
  return form;
}

void BuildRateForm(Object* holder) {
  // The holder is the template's root. It is stretched first, so that the window has the whole
  // parent area to lie in.
  const kit::WindowParts window = kit::Window(holder->Stretch(), "formRate", "rategame", {760, 500});
  auto* form = window.Root->Add<formRate>();
  BuildPortrait(window.Panel, "vessa", {-215, -220}, 0.82f);
  form->labelRate = kit::Label(window.Panel, "", {135, 110}, {400, 150}, 26);

  // The form plays the clicks.
  const auto bound = [form](Button* button, void (formRate::*action)()) {
    button->ClickSound.clear();
    // This matters for the window's close button, which would otherwise keep what the window bound
    // to it and do both.
    button->OnClick.Clear();
    button->OnClick.Add(form, action);
    return button;
  };
  const auto choice = [&](const char* name, const char* term, float y, Tone tone, float height) {
    return kit::TextButton(window.Panel, name, term, {135, y}, tone, {320, height});
  };
  form->btRateNow = bound(choice("btRateNow", "ratenow", -18, Tone::Green, 78), &formRate::RateNow);
  bound(choice("btRemindLater", "remindlater", -102, Tone::Orange, 62), &formRate::RemindLater);
  bound(choice("btNoThanks", "nothanks", -170, Tone::Grey, 62), &formRate::NoThanks);
  // Closing the window counts as putting the rating off, not as refusing it.
  bound(window.Close, &formRate::RemindLater);
}

void BuildBanner(Object* canvas, const std::string& folder) {
  constexpr Vec2 kSize{250, 140};
  // The position is the button's middle, measured from the lower right corner. With a size of 250
  // by 140, -150 and 95 leave a margin of 25 on both sides.
  Button* button = kit::BareButton(canvas, "btBanner", {-150, 95}, kSize);
  auto* banner = button->Owner()->SetAnchor(anchor::kBottomRight)->Add<CrossPromotion>();
  banner->baseurl = folder;
  // The art's object sits at the button's lower left corner, (-125, -70) from the middle.
  banner->CrossSprite = button->Face->AddChild("Art", -kSize / 2.0f)->Add<SpriteRenderer>();
  banner->CrossSprite->Size = kSize;
  button->OnClick.Add(banner, &CrossPromotion::Click);
}

}  // namespace

void RegisterServices() {
  // Registering builds nothing yet. This name also stands in the LevelsToIgnore of BuildServices,
  // so a change has to be made in both places.
  RegisterScene("crosspromotion", BuildPromotionScene);
  RegisterTemplate("Avatar", BuildPromotionTile);
  RegisterTemplate("formRate", BuildRateForm);
}

void BuildServices(Main* main) {
  const GameConfig& config = main->Config;
  Object* object = main->Owner()->AddChild("Services");
  main->SocialLogin = object->Add<SocialLogin>(SocialLoginSettings{config.SocialAuthorizeUrl, config.SocialTokenUrl,
                                                                   config.SocialUserUrl, config.SocialClientID});
  main->Backend = object->Add<BackendClient>(BackendSettings{config.BackendUrl, config.BackendTitleID});
  main->CloudSaveManager = object->Add<CloudSaveManager>();
  // The form goes on the main canvas rather than below Services, and the manager gets the pointer
  // to show it.
  main->CloudSaveManager->formCloudSave = BuildCloudForm(main->Canvas);
  object->Add<RateControl>()->LevelsToIgnore = {"start",   "splash",         "terms",  "loading", "intro",
                                                "credits", "crosspromotion", "editor", "level"};
}

void BuildMenuServices(MainMenu* menu, Object* dialogCanvas) {
  const kit::WindowParts window = kit::Window(dialogCanvas, "formLogin", "login", {600, 420});
  kit::Picture(window.Panel, "icon_cloud", {0, 108}, {84, 84});
  kit::Label(window.Panel, "login_waiting", {0, 0}, {500, 120});
  Button* cancel = kit::TextButton(window.Panel, "btCancel", "cancel", {0, -124}, Tone::Orange);
  // The window's own handlers are removed, so that closing goes through CancelLogin just as the
  // cancel button does.
  window.Close->OnClick.Clear();
  for (Button* button : {cancel, window.Close}) button->OnClick.Add(menu, &MainMenu::CancelLogin);
  menu->formLogin = window.Dialog;

  // An empty address means no banner. The banner hangs below the menu's own object and not on the
  // dialog canvas.
  if (const std::string& folder = Main::main->Config.MoreGamesUrl; !folder.empty()) BuildBanner(menu->Owner(), folder);
}

}  // namespace game::scenes
