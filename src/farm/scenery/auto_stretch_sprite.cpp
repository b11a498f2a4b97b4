/*
 * Sizes a sprite from the interface camera's view.
 */
#include "farm/scenery/auto_stretch_sprite.h"

#include "core/main.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void AutoStretchSprite::Resize(bool keepAspect) {
  const Sprite* sprite = Owner()->Get<SpriteRenderer>()->Sprite;
  if (!sprite) return;
  const Camera* camera = Main::main->InterfaceCamera;
  // With an orthographic size of 5 and an aspect of 2, the view is 20 by 10. A 4 by 5 sprite then
  // needs scales of 5 and 2, or 5 on both axes with the aspect kept.
  const Vec2 scale = 2 * camera->OrthographicSize * Vec2(camera->Aspect(), 1) / sprite->Size;
  Owner()->SetScale(Vec3(keepAspect ? Vec2(std::max(scale.x, scale.y)) : scale, 1));
}

}  // namespace game
