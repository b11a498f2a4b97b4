/*
 * Shows one offer of the diamond shop and carries its purchase through. Refresh chooses texts and
 * visibility from the offer's type, the service's price and the NoAds flag. Purchase waits for the
 * service's answer in a callback, which passes a paid offer on to PurchaseCompleted.
 */
#include "economy/store_iap_button.h"

#include <utility>

#include "core/main.h"
#include "economy/video_ads_helper.h"
#include "level/diamond_bonus.h"
#include "platform/shop/purchases.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"

namespace game {

void StoreIAPButton::Refresh() {
  using Type = game::StoreIAPButtonType;
  if (StoreIAPButtonType == Type::RemoveAds) {
    labelBonus->SetTerm("removeads");
  } else {
    labelBonus->Set(Format("<sprite name=diamond>{0}", DiamondBonus));
  }
  if (StoreIAPButtonType == Type::FreeDiamonds) {
    Owner()->SetActive(Main::main->VideoAdsHelper->RewardedAdIsReady());
    return;
  }
  const auto price = CurrentHost().PurchaseService().PriceText(ProductId);
  if (price) labelPrice->Set(*price);
  // An offer without a price from the service stays hidden.
  Owner()->SetActive(price && !IsOwned());
}

bool StoreIAPButton::IsOwned() const {
  return StoreIAPButtonType == game::StoreIAPButtonType::RemoveAds && Main::main->SaveData.NoAds;
}

void StoreIAPButton::Purchase() {
  // The exchange sets the flag and returns its old value, so a second press before the answer
  // stops here. Ownership is tested first and leaves the flag alone.
  if (IsOwned() || std::exchange(purchasing_, true)) return;
  CurrentHost().PurchaseService().Buy(ProductId, [self = Ref<StoreIAPButton>(this)](bool paid) {
    if (!self) return;
    // Cleared after an unpaid answer too, so that the player can try again.
    self->purchasing_ = false;
    if (paid) self->PurchaseCompleted();
  });
}

void StoreIAPButton::PurchaseCompleted() {
  if (StoreIAPButtonType == game::StoreIAPButtonType::RemoveAds) {
    Main::main->SaveData.NoAds = true;
    tween::Scale(Owner(), 0, 2).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                    Owner()->SetActive(false)->SetScale(1);
                                                                  }});
  } else {
    game::DiamondBonus::SpawnShop(labelPrice->Owner()->Position(), DiamondBonus);
  }
  Main::main->SaveNow();
}

}  // namespace game
