#pragma once

#include "core/prelude.h"

namespace game {

// A plainer controller than CameraZoom for the camera on its object: it has no bounds, pans by speed rather than with
// the finger, and brings an object into view instead of centring on it.
class FarmCamera : public Component {
 public:
  // It gets the same zoom.
  Ref<Camera> SecondCamera;
  float DistMax = 8;
  float DistMin = 4;
  float ZoomSpeedModifier = 5;
  // It is cleared once it is well inside the view.
  Ref<Object> MoveCameraToObject;

  void ZoomPlus() { distance_ -= 30; }
  void ZoomMinus() { distance_ += 30; }

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ChaseObject(const Camera& camera);
  void Shift(Vec2 step);

  float distance_ = 0;
  float zoomSpeed_ = 0;
  Vec2 swipeVector_{0};
  float swipeSpeed_ = 0;
  float chaseSpeed_ = 0;
};

}  // namespace game
