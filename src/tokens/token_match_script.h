#pragma once

#include <string_view>
#include <vector>

#include "tokens/board_effect.h"

namespace game {

// The splash of a matched token.
class TokenMatchScript : public BoardEffect {
 public:
  // These take the colour of the token's juice.
  std::vector<Ref<ParticleSystem>> Juice;

  // Without a token's picture to go by, the splash is golden.
  static void Spawn(Vec3 position, std::string_view tokenPicture = "");
};

}  // namespace game
