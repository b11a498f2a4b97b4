#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

// An orthographic view along its object's z axis, which sees what lies behind it as well as in front. Live cameras
// draw over one another by rising depth. Viewport points are fractions of the view from its bottom left, screen points
// are pixels from there, and the z of both is the distance from the camera.
class Camera : public Component {
 public:
  // Half the height of the view, in units.
  float OrthographicSize = 384;
  float Depth = 0;
  LayerMask CullingMask = kAllLayers;
  // What it fills the view with first, if anything.
  std::optional<Color> Background;
  // When set it draws into this, before any camera draws to the screen.
  std::shared_ptr<const Texture> Target;

  // The live cameras by rising depth.
  static std::vector<Camera*> All();
  // The deepest live camera that draws the layer to the screen, or null.
  static Camera* ForLayer(int layer);

  // The size of its target, or else of the screen.
  Vec2 PixelSize() const;
  // Width over height.
  float Aspect() const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec3 ScreenToViewport(Vec2 screen) const;
  Ray ScreenToRay(Vec2 screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
