#pragma once

#include <string_view>

#include "economy/store_iap_button.h"

namespace game {

// One offer of the diamond shop, and what it pays.
struct ShopOffer {
  // As the purchase service knows it.
  std::string_view ProductId;
  std::string_view Picture;
  StoreIAPButtonType Type;
  int Diamonds;
};

// In the order that the shop shows them. Watching a video pays a little, and the removal of adverts pays none.
inline constexpr ShopOffer kShopOffers[] = {
    {"diamonds_small", "diamond_pack_1", StoreIAPButtonType::Diamonds, 20},
    {"diamonds_medium", "diamond_pack_2", StoreIAPButtonType::Diamonds, 60},
    {"diamonds_large", "diamond_pack_3", StoreIAPButtonType::Diamonds, 150},
    {"remove_ads", "icon_no_ads", StoreIAPButtonType::RemoveAds, 0},
    {"free_diamonds", "icon_video", StoreIAPButtonType::FreeDiamonds, 2},
};

}  // namespace game
