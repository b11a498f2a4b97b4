#pragma once

#include <string_view>

#include "economy/store_iap_button.h"

namespace game {

// One offer of the diamond shop, and what it pays.
struct ShopOffer {
  StoreIAPButtonType Type;
  // As the purchase service knows it.
  std::string_view ProductId;
  int Diamonds;
  std::string_view Picture;
};

// In the order that the shop shows them. Watching a video pays a little, and the removal of adverts pays none.
inline constexpr ShopOffer kShopOffers[] = {
    {StoreIAPButtonType::Diamonds, "diamonds_small", 20, "diamond_pack_1"},
    {StoreIAPButtonType::Diamonds, "diamonds_medium", 60, "diamond_pack_2"},
    {StoreIAPButtonType::Diamonds, "diamonds_large", 150, "diamond_pack_3"},
    {StoreIAPButtonType::RemoveAds, "remove_ads", 0, "icon_no_ads"},
    {StoreIAPButtonType::FreeDiamonds, "free_diamonds", 2, "icon_video"},
};

}  // namespace game
