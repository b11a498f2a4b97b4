/*
 * Keeps the diamond counter and the notice for an empty shop current on every update. The free
 * diamonds are given in GiveFreeDiamonds, which RewardedAD hands to the video helper as its
 * callback.
 */
#include "economy/form_shop.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/store_iap_button.h"
#include "economy/video_ads_helper.h"
#include "level/diamond_bonus.h"
#include "platform/text/text.h"

namespace game {

void formShop::OnEnable() {
  for (StoreIAPButton* offer : Offers) offer->Refresh();
  // The notice depends on which offers are on, so it is worked out after their refresh.
  OnUpdate();
}

void formShop::OnUpdate() {
  // Diamonds counted in DiamondsAnimating are held back: 50 owned with 5 of them animating shows
  // 45.
  labelDiamonds->Set(std::to_string(PlayerData().Diamonds - static_cast<int>(DiamondBonus::DiamondsAnimating)));
  NoOffers->SetActive(
      std::ranges::none_of(Offers, [](const StoreIAPButton* offer) { return offer->Owner()->ActiveSelf(); }));
}

void formShop::ShowWatchAd() { Dialogs::ShowDialog(FormWatchAd.Get()); }

void formShop::RewardedAD() { Main::main->VideoAdsHelper->ShowRewardedAd({this, &formShop::GiveFreeDiamonds}); }

void formShop::GiveFreeDiamonds() {
  DiamondBonus::SpawnFarm(FreeDiamonds->labelPrice->Owner()->Position(), FreeDiamonds->DiamondBonus);
  FreeDiamonds->Refresh();
  Dialogs::CloseDialog(FormWatchAd.Get());
}

}  // namespace game
