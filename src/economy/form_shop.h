#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class Dialog;
class StoreIAPButton;

// The diamond shop, a dialog of the main object. It offers what the platform's services have, which may be nothing.
class formShop : public Component {
 public:
  // The shop's diamond counter, to which bought diamonds fly, and its number.
  Ref<Object> DiamondsBar;
  Ref<Text> labelDiamonds;
  // Every offer, these two among them.
  std::vector<Ref<StoreIAPButton>> Offers;
  Ref<StoreIAPButton> FreeDiamonds, RemoveAds;
  Ref<Object> NoOffers;
  Ref<Dialog> FormWatchAd;

  void ShowWatchAd();
  // Starts the video that earns the free diamonds.
  void RewardedAD();

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void GiveFreeDiamonds();
};

}  // namespace game
