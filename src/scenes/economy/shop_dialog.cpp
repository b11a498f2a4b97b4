
/*
 * Supplies the builder for the shop template, which RegisterEconomy passes on under its name.
 * BuildShop makes the window, then one card for each entry of kShopOffers, a notice for when there
 * are no offers, and a second window for watching an ad. An offer's type decides what its button
 * does: the free one opens the ad window, the others start a purchase.
 */
#include "economy/form_shop.h"
#include "economy/shop_offers.h"
#include "economy/store_iap_button.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

void BuildOffer(formShop* shop, Object* row, const ShopOffer& offer) {
  Object* card = kit::Panel(row, "paper", {0, 0}, {164, 300})->Owner();
  card->Name = offer.ProductId;
  auto* button = card->Add<StoreIAPButton>();
  button->StoreIAPButtonType = offer.Type;
  button->ProductId = offer.ProductId;
  button->DiamondBonus = offer.Diamonds;
  button->labelBonus = kit::Label(card, "", {0, 102}, {140, 60}, 30);
  kit::Picture(card, offer.Picture, {0, 6}, offer.Type == StoreIAPButtonType::Diamonds ? Vec2(136, 120) : Vec2(96));

  const bool free = offer.Type == StoreIAPButtonType::FreeDiamonds;
  Button* buy = kit::TextButton(card, "btBuy", free ? "shop_free" : "", {0, -100},
                                free ? kit::Tone::Blue : kit::Tone::Green, {140, 60});
  // The price text is found inside the button's face, so the button must be built first.
  button->labelPrice = buy->Face->GetInChildren<Text>();
  // Every offer joins this list, including those that also get a field of their own below. Should
  // two offers share such a type, the field keeps the later one.
  shop->Offers.emplace_back(button);
  if (offer.Type == StoreIAPButtonType::RemoveAds) shop->RemoveAds = button;
  if (free) {
    shop->FreeDiamonds = button;
    buy->OnClick.Add(shop, &formShop::ShowWatchAd);
  } else {
    buy->OnClick.Add(button, &StoreIAPButton::Purchase);
  }
}

// The button calls the shop and not this dialog, so the reward logic stays in formShop.
Dialog* BuildWatchAd(formShop* shop, Object* parent) {
  const kit::WindowParts window = kit::Window(parent, "formWatchAd", "shop_watchtitle", {560, 420});
  kit::Picture(window.Panel, "diamond_pack_1", {0, 80}, {140, 120});
  kit::Label(window.Panel, "shop_watchtext", {0, -26}, {460, 80});
  Button* watch = kit::TextButton(window.Panel, "btWatch", "shop_watch", {0, -124});
  watch->OnClick.Add(shop, &formShop::RewardedAD);
  window.Dialog->OkButton = watch;
  return window.Dialog;
}

void BuildShop(Object* root) {
  const kit::WindowParts window = kit::Window(root->Stretch(), "formShop", "shop_title", {930, 510});
  auto* shop = window.Root->Add<formShop>();
  const kit::CounterParts counter = kit::Counter(window.Panel, "DiamondsBar", "diamond", {8, 166});
  shop->DiamondsBar = counter.Icon->Owner();
  shop->labelDiamonds = counter.Amount;

  Object* row = window.Panel->AddChild("Offers", {0, -42});
  // Cards are all added at {0, 0} and rely on this layout to set them side by side.
  row->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(8, 0));
  for (const ShopOffer& offer : kShopOffers) BuildOffer(shop, row, offer);

  shop->NoOffers = window.Panel->AddChild("NoOffers");
  kit::Picture(shop->NoOffers, "diamond_pack_3", {-270, -16}, {240, 210});
  kit::Label(shop->NoOffers, "shop_nooffers", {130, 50}, {500, 90}, 30);
  kit::Label(shop->NoOffers, "shop_earn", {130, -50}, {500, 100}, 24)->Color = kit::kSoftInk;
  Button* ok = kit::TextButton(shop->NoOffers, "btOk", "ok", {0, -170});
  ok->OnClick.Add(window.Dialog, &Dialog::CloseDialog);
  // The ad window hangs on the template's root, not on the shop's panel.
  shop->FormWatchAd = BuildWatchAd(shop, root);
}

}  // namespace

// Has to run before the template is first asked for.
void RegisterEconomy() { RegisterTemplate("Prefabs/formShop", BuildShop); }

}  // namespace game::scenes
