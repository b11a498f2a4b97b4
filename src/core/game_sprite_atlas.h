#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace game {

// The sprites of some folders of the art, by name.
class GameSpriteAtlas {
 public:
  GameSpriteAtlas(std::string name, std::vector<std::string> folders)
      : name_(std::move(name)), folders_(std::move(folders)) {}

  // Null when it has none of that name.
  const Sprite* GetSprite(std::string_view name, bool logError = true) const;

 private:
  std::string name_;
  std::vector<std::string> folders_;
};

}  // namespace game
