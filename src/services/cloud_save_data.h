#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

struct PlayerSaveData;

// A game as the back end keeps it.
struct CloudSaveData {
  // The player's record as JSON, compressed with raw LZF, in Base64.
  std::string savedata;

  // To and from the JSON of this record. An access token goes neither way.
  static std::string Encode(const PlayerSaveData& player);
  static std::optional<PlayerSaveData> Decode(std::string_view json);

  void Fields(Archive& a);
};

}  // namespace game
