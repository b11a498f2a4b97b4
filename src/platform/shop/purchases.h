#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A system's service for purchases with money. This base is that of a system without one: it knows no product.
class Purchases {
 public:
  virtual ~Purchases() = default;

  // The price as the player should read it, or nothing for an unknown product.
  virtual std::optional<std::string> PriceText(std::string_view /*product*/) const { return std::nullopt; }
  // The callback runs once, on the game's thread, and tells whether the player has paid.
  virtual void Buy(std::string_view /*product*/, std::function<void(bool paid)> onEnd) { onEnd(false); }
};

}  // namespace platform
