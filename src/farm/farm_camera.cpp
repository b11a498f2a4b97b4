/*
 * Moves and zooms an orthographic camera by speeds that gestures set and OnUpdate wears down, so
 * the motion glides on after the fingers have left. The swipe and the chase after
 * MoveCameraToObject both end in Shift. While a dialog or the store is open, OnUpdate records the
 * position and does nothing more.
 */
#include "farm/farm_camera.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"

namespace game {

void FarmCamera::OnEnable() {
  GestureEvents& gestures = Gestures();
  gestures.TouchStart.Add(this, [this](const Gesture&) { swipeSpeed_ = 0; });
  gestures.PinchIn.Add(this, [this](const Gesture&) { zoomSpeed_ = 50; });
  gestures.PinchOut.Add(this, [this](const Gesture&) { zoomSpeed_ = -50; });
  gestures.Swipe.Add(this, [this](const Gesture& gesture) {
    // A zero delta has no direction, and normalizing it would divide by zero.
    if (Farm::instance->MovingItem || gesture.Delta == Vec2(0)) return;
    // A swipe of (30, 40) is 50 long: it gives the direction (-0.6, -0.8) and the capped speed 20,
    // which OnUpdate uses up in two seconds.
    swipeVector_ = -glm::normalize(gesture.Delta);
    swipeSpeed_ = std::min(glm::length(gesture.Delta), 20.0f);
  });
}

void FarmCamera::OnDisable() {
  GestureEvents& gestures = Gestures();
  for (auto* event : {&gestures.TouchStart, &gestures.Swipe, &gestures.PinchIn, &gestures.PinchOut})
    event->Remove(this);
}

void FarmCamera::OnStart() {
  const bool resume = Main::main->isCheatEnabled();
  distance_ = resume ? PlayerData().CameraZoom : CameraZoom::kStartZoom;
  Owner()->SetLocalPosition(resume ? PlayerData().CameraPosition : CameraZoom::kStartPosition);
}

void FarmCamera::OnUpdate() {
  PlayerData().CameraPosition = Owner()->LocalPosition();
  if (Dialogs::IsThereAnyVisible() || Farm::instance->UIVisible()) return;

  auto* camera = Owner()->Get<Camera>();
  distance_ = glm::clamp(distance_ + DeltaTime() * zoomSpeed_ * ZoomSpeedModifier, DistMin, DistMax);
  camera->OrthographicSize = SecondCamera->OrthographicSize = PlayerData().CameraZoom = distance_;
  zoomSpeed_ *= 1 - 4 * DeltaTime();

  if (MoveCameraToObject) ChaseObject(*camera);
  swipeSpeed_ = std::max(0.0f, swipeSpeed_ - 10 * DeltaTime());
  Shift(swipeVector_ * swipeSpeed_ * 60.0f * SmoothDeltaTime());
}

void FarmCamera::ChaseObject(const Camera& camera) {
  const Vec2 seen(camera.WorldToViewport(MoveCameraToObject->Position()));
  // Each axis gives -1, 0 or 1: an object seen at (0.9, 0.5) is 0.1 past the margin on x, so the
  // step is (1, 0).
  const Vec2 towards = glm::sign(seen - glm::clamp(seen, 0.2f, 0.8f));
  chaseSpeed_ += DeltaTime();
  Shift(towards * chaseSpeed_ * 2000.0f * DeltaTime());
  if (towards != Vec2(0)) return;
  // The tween works on distance_ because OnUpdate writes the camera's size from it.
  tween::Value(this, &distance_, DistMin, 0.5f);
  MoveCameraToObject = nullptr;
  chaseSpeed_ = 0;
}

void FarmCamera::Shift(Vec2 step) { Owner()->SetPosition(CameraZoom::AdjustXZ(Owner()->ToWorld({step, 0}))); }

}  // namespace game
