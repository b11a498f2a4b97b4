/*
 * Builds the farm's heads-up display: experience bar, counters, the buttons around the edges and
 * the button that hides them all. BuildFarmHud creates FarmUI and stores it in the farm before
 * anything else, because the later builders reach it through the farm. Parts that change during
 * play are stored in Farm, FarmUI, UIWater or XPBar, and clicks lead back to methods of the farm,
 * its store or FarmUI. Whatever has to vanish with the display hangs below the object "Hud", whose
 * opacity a flag controls.
 */
#include "core/animated_value.h"
#include "core/return_escape_event.h"
#include "economy/frame_store.h"
#include "farm/farm.h"
#include "level/ui_water.h"
#include "platform/animation/animator.h"
#include "progression/farm_ui.h"
#include "progression/xp_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/progression/progression_scenes.h"

namespace game::scenes {

namespace {

// Measured from the top edge, and shared by the experience bar, the counters and the menu button
// so that they stand in one line.
constexpr float kTopRow = -48;

void BuildExperience(Object* hud) {
  Object* root = hud->AddChild("XPBar", {190, kTopRow})->SetAnchor(anchor::kTopLeft)->SetSize({350, 88});
  auto* bar = root->Add<XPBar>();
  bar->FillBar = kit::Bar(root, {30, -2}, {275, 34}, kit::kGold);
  bar->XPValue = kit::Caption(root, "", {40, -2}, {220, 30}, 20);
  Object* star = kit::Picture(root, "xp", {-130, 0}, {88, 88})->Owner();
  // As wide as the star's body, for the word that stands in it at the top level.
  bar->XPLevel = kit::Caption(star, "", {0, -4}, {58, 30}, 30);
  bar->XPLevel->Wrap = false;
}

// The place is measured from the top right corner, so x is negative and the counters keep their
// distance from that edge on a wider screen.
kit::CounterParts TopCounter(Object* hud, std::string name, std::string_view icon, float x, float width) {
  const kit::CounterParts counter = kit::Counter(hud, std::move(name), icon, {x, kTopRow}, width);
  counter.Root->SetAnchor(anchor::kTopRight);
  return counter;
}

void BuildCounters(Farm* farm, Object* hud) {
  const auto water = TopCounter(hud, "Water", "water", -545, 156);
  farm->UIWater = water.Root->Add<UIWater>();
  farm->UIWater->labelWater = water.Amount;
  farm->UIWater->WaterImage = water.Icon;

  const auto coins = TopCounter(hud, "Coins", "coin", -368, 150);
  coins.Root->Add<AnimatedValue>(coins.Amount, AnimatedValueEnum::Gold);

  const auto diamonds = TopCounter(hud, "Diamonds", "diamond", -194, 150);
  // Makes room for the plus button: the amount now ends at 2 + 38 = 40, which is where the button,
  // 52 wide and centred on 66, begins.
  diamonds.Amount->Owner()->SetAnchoredPosition({2, 0})->SetSize({76, 36});
  diamonds.Root->Add<AnimatedValue>(diamonds.Amount, AnimatedValueEnum::Diamond);
  farm->Diamonds = diamonds.Icon;
  kit::IconButton(diamonds.Root, "btShop", "icon_plus", {66, 0}, 52)
      ->OnClick.Add(farm->FarmUI.Get(), &FarmUI::ShowShopInApp);
}

// A round button with its name below it.
Button* NamedButton(Object* hud, std::string name, std::string_view icon, std::string_view term, Vec2 corner, Vec2 at) {
  // `at` is an offset from `corner`, not from the middle of the screen. Picture and caption go on
  // the button's face and not on its owner.
  Button* button = kit::BareButton(hud, std::move(name), at, {108, 108});
  button->Owner()->SetAnchor(corner);
  kit::Picture(button->Face, "button_round", {0, 4}, {100, 100});
  kit::Picture(button->Face, icon, {0, 10}, {72, 72});
  kit::Caption(button->Face, term, {0, -42}, {128, 28}, 20)->Wrap = false;
  return button;
}

void BuildButtons(Farm* farm, Object* hud) {
  FarmUI* ui = farm->FarmUI;
  Button* book = NamedButton(hud, "btBook", "icon_book", "hud_book", anchor::kLeft, FarmUI::kBookPlace);
  ui->btBook = book->Owner();
  ui->labelNewQuests = kit::Badge(book->Face, {36, 38});

  Button* store = NamedButton(hud, "btStore", "icon_store", "hud_store", anchor::kLeft, {77, 90});
  // The store is looked up at the click, not now, so it may be given to the farm after the display
  // is built.
  store->OnClick.Add(farm, [farm] { farm->frameStore->ShowStore(); });
  ui->labelNewItems = kit::Badge(store->Face, {36, 38});

  NamedButton(hud, "btStorage", "icon_storage", "hud_storage", anchor::kBottomRight, {-77, 316})
      ->OnClick.Add(farm, &Farm::ShowStorage);
  NamedButton(hud, "btUpgrade", "icon_upgrade", "hud_upgrade", anchor::kBottomRight, {-77, 194})
      ->OnClick.Add(farm, &Farm::ShowFarmUpgrade);
  NamedButton(hud, "btOrders", "icon_order", "hud_orders", anchor::kBottomRight, {-77, 72})
      ->OnClick.Add(farm, &Farm::ShowOrders);

  Button* menu = kit::IconButton(hud, "btMenu", "icon_gear", {-50, kTopRow}, 72);
  menu->Owner()->SetAnchor(anchor::kTopRight);
  menu->OnClick.Add(farm, &Farm::Menu);
  // With the store open, the escape key closes it; only otherwise does it open the menu. This too
  // reads the store when the key is pressed.
  hud->Add<ReturnEscapeEvent>()->EscapeEvent.Add(
      farm, [farm] { farm->frameStore->Visible ? farm->frameStore->HideStore() : farm->Menu(); });
}

// Fades the object between two opacities as the flag changes. The state "On" comes first.
Animator* FadeByFlag(Object* object, const std::string& flag, bool onWhen, float offAlpha) {
  // Each clip has a single key, so a state is a constant opacity and the transition of 0.25 makes
  // the fade. `onWhen` is the flag's value that means fully opaque: the display uses "Visible"
  // with true, the hide button "HideUI" with false. The flag is set to that value at the end, so
  // it agrees with the starting state "On" and no fade runs at the start.
  auto* animator = object->Add<Animator>();
  object->Add<CanvasGroup>();
  animator->AddState("On", Clip(0.3f).Track(object, Clip::Alpha, {{0, 1}}));
  animator->AddState("Off", Clip(0.3f).Track(object, Clip::Alpha, {{0, offAlpha}}));
  animator->AddTransition("On", "Off", Animator::OnFlag(flag, !onWhen), 0.25f);
  animator->AddTransition("Off", "On", Animator::OnFlag(flag, onWhen), 0.25f);
  animator->SetFlag(flag, onWhen);
  return animator;
}

}  // namespace

void BuildFarmHud(Farm* farm, Object* canvas) {
  Object* root = canvas->AddChild("FarmUI")->Stretch();
  auto* ui = root->Add<FarmUI>();
  farm->FarmUI = ui;

  Object* hud = root->AddChild("Hud")->Stretch();
  ui->FarmAnimator = FadeByFlag(hud, "Visible", true, 0);
  BuildExperience(hud);
  BuildCounters(farm, hud);
  BuildButtons(farm, hud);

  // It hangs on the root beside "Hud", so it stays in reach when the display fades to 0. It only
  // dims itself to 0.55, and the same click brings everything back.
  Button* hide = kit::IconButton(root, "btHide", "icon_eye", {46, 46}, 60);
  hide->Owner()->SetAnchor(anchor::kBottomLeft);
  hide->OnClick.Add(ui, [ui] { ui->ShowHideUI(!ui->HideUI); });
  ui->btHide = FadeByFlag(hide->Owner(), "HideUI", false, 0.55f);
}

}  // namespace game::scenes
