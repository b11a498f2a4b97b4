#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

// The strip that shows a level's first six colours.
struct BoardEditorLevelTokens {
  static constexpr std::size_t kShown = 6;

  std::array<Ref<Image>, kShown> Tokens;
  // One for each colour that there is.
  std::vector<const Sprite*> TokenSprites;

  void Update(const std::vector<std::string>& colours) const;
};

}  // namespace game
