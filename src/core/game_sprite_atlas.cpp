/*
 * Narrows a general sprite lookup to the atlas's own folders, so a sprite that exists elsewhere
 * counts as missing and is reported like one.
 */
#include "core/game_sprite_atlas.h"

#include <algorithm>

#include "platform/render/sprite.h"

namespace game {

const Sprite* GameSpriteAtlas::GetSprite(std::string_view name, bool logError) const {
  const Sprite* sprite = FindSprite(name);
  if (sprite && std::ranges::find(folders_, sprite->Atlas) != folders_.end()) return sprite;
  if (logError) LogError("Sprite <b>{}</b> not Found on Atlas <b>{}</b>! ", name, name_);
  return nullptr;
}

}  // namespace game
