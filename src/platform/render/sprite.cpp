/*
 * Reads the index of baked sprites at the first question about it and answers from that one table
 * for the rest of the run. The index lists textures before sprites, because sprites refer to
 * textures by number. Separately, DecodeSprite builds a sprite with a texture of its own from the
 * bytes of an image.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/render/baked_art.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

template <class Record>
bool Take(std::string_view& bytes, Record& record) {
  // Input that is too short is left untouched. The copy by memcpy also works where the bytes are
  // not aligned for the record.
  if (bytes.size() < sizeof record) return false;
  std::memcpy(&record, bytes.data(), sizeof record);
  bytes.remove_prefix(sizeof record);
  return true;
}

// A name that fills its whole array has no terminator and is taken in full.
std::string ToString(const baked::Name& name) { return {name.begin(), std::ranges::find(name, '\0')}; }

struct SpriteIndex {
  SpriteIndex() {
    if (!Read(ReadAsset(std::string(baked::kIndexFile)).value_or(""))) {
      LogError("The baked art is missing or damaged: {}", baked::kIndexFile);
      // Sprites read before the damage are dropped too, so every lookup by name misses rather than
      // just some.
      Sprites.clear();
    }
    std::ranges::sort(Sprites, {}, &Sprite::Name);
    // The map's keys and pointers lead into Sprites, so it can only be filled once sorting has
    // stopped moving them, and Sprites must not change afterwards. Of two sprites with one name,
    // emplace keeps the first.
    for (const Sprite& sprite : Sprites) ByName.emplace(sprite.Name, &sprite);
  }

  bool Read(std::string_view bytes) {
    baked::IndexHeader header;
    if (!Take(bytes, header) || header.Version != baked::kVersion) return false;
    std::vector<std::shared_ptr<Texture>> textures;
    for (baked::TextureRecord record; textures.size() < header.TextureCount;) {
      if (!Take(bytes, record)) return false;
      const auto source = record.IsPicture != 0 ? Texture::Source::Picture : Texture::Source::Atlas;
      const auto& texture = textures.emplace_back(std::make_shared<Texture>(source, record.Size));
      texture->Name = ToString(record.Name);
      texture->Pages = record.Pages;
      if (texture->Name == baked::kInterfaceAtlas) Interface = texture;
    }
    for (baked::SpriteRecord record; Sprites.size() < header.SpriteCount;) {
      // The texture number is checked here because it is used as an index just below.
      if (!Take(bytes, record) || record.Texture >= textures.size()) return false;
      Sprites.push_back({ToString(record.Name), ToString(record.Atlas), record.Size, record.Pivot, record.Border,
                         record.Trim, record.Uv, textures[record.Texture], record.Page, record.Solid});
    }
    return true;
  }

  std::vector<Sprite> Sprites;
  std::unordered_map<std::string_view, const Sprite*> ByName;
  std::shared_ptr<const Texture> Interface;
};

const SpriteIndex& Index() {
  static const SpriteIndex index;
  return index;
}

}  // namespace

const Sprite* FindSprite(std::string_view name) {
  const auto found = Index().ByName.find(name);
  return found == Index().ByName.end() ? nullptr : found->second;
}

std::span<const Sprite> AllSprites() { return Index().Sprites; }

const Texture* InterfaceTexture() { return Index().Interface.get(); }

std::shared_ptr<const Sprite> DecodeSprite(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeBitmap(bytes);
  if (!bitmap) return nullptr;
  auto texture = std::make_shared<Texture>(Texture::Source::Memory, glm::ivec2(bitmap->Width, bitmap->Height));
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = texture->Size;
  // The share has to be measured before the bitmap is moved into the texture.
  sprite->Solid = bitmap->SolidShare();
  texture->Pixels = std::move(*bitmap);
  sprite->Texture = std::move(texture);
  return sprite;
}

}  // namespace platform
