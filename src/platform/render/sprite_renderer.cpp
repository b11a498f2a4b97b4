/*
 * Draws a sprite placed by its pivot on the object's origin, and a second time in additive gold
 * where it shines.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/base/log.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {

const Sprite* SpriteNamed(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (sprite == nullptr) LogError("There is no sprite named \"{}\"", name);
  return sprite;
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (Sprite == nullptr) return;
  const bool resized = Size != Vec2(0);
  // A flip negates the size, which mirrors the area about the pivot: with a pivot of 0.25 and a
  // width of 100, it runs from 25 to -75 instead of from -25 to 75.
  const Vec2 size = (resized ? Size : Sprite->Size) * Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1);
  const Box area{-Sprite->Pivot * size, (1.0f - Sprite->Pivot) * size};
  painter.DrawSprite(*Sprite, area, {.Tint = Color, .Sliced = resized});
  if (Shine > 0) {
    // The glint travels across the world, so that neighbours shine as one surface.
    const Vec3 place = Owner()->Position();
    // Swings between 0.25 and 0.75, so the shine never goes out completely.
    const auto glint = static_cast<float>(0.5 + 0.25 * std::sin(GameTime() * 4 - (place.x - place.y) * 0.012));
    painter.DrawSprite(*Sprite, area,
                       {.Tint = Rgb(0xFFD870, Shine * glint * Color.a), .Additive = true, .Sliced = resized});
  }
}

}  // namespace platform
