/*
 * Moves and zooms the camera by two-finger gestures. The gesture handlers change the position and
 * the orthographic size directly, and OnUpdate then corrects both: it centres a close view, and
 * brings the size back within its limits when no finger touches the screen.
 */
#include "board/board_camera.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tokens/level_power_up_bar.h"

namespace game {
namespace {

constexpr float kPanStep = 10;
constexpr float kPixelsPerZoom = 500;
// How far the fingers may stretch the zoom beyond its limits.
constexpr float kZoomSlack = 0.2f;
constexpr float kCloseUp = 1.1f;

}  // namespace

void BoardCamera::OnCreate() {
  instance = this;
  selectedCamera = Owner()->Get<Camera>();
}

void BoardCamera::OnEnable() {
  if (!UseTouchGestures) return;
  Gestures().PinchIn.Add(this, &BoardCamera::ZoomIn);
  Gestures().PinchOut.Add(this, &BoardCamera::ZoomOut);
  Gestures().TwoFingerSwipe.Add(this, &BoardCamera::Swipe);
}

// Removes the handlers without looking at UseTouchGestures, so a flag switched off in the meantime
// leaves none behind.
void BoardCamera::OnDisable() {
  Gestures().PinchIn.Remove(this);
  Gestures().PinchOut.Remove(this);
  Gestures().TwoFingerSwipe.Remove(this);
}

void BoardCamera::Swipe(const Gesture& gesture) {
  // A zero vector cannot be normalized; the result would spoil the position.
  if (gesture.Delta == Vec2(0)) return;
  const Vec3 from = Owner()->Position();
  // Each call moves 10 units against the swipe, however long it was. From x 115, a swipe to the
  // left leads to 125, which is held at 120.
  const Vec2 to = Vec2(from) - kPanStep * glm::normalize(gesture.Delta);
  Owner()->SetPosition({glm::clamp(to, Vec2(LeftBound, UpBound), Vec2(RightBound, DownBound)), from.z});
}

// A smaller size is a closer view. A pinch of 100 takes off 0.2, so 0.9 would become 0.7 but stops
// at 0.8.
void BoardCamera::ZoomIn(const Gesture& gesture) {
  float& size = selectedCamera->OrthographicSize;
  size = std::max(size - gesture.Pinch / kPixelsPerZoom, ZoomMin - kZoomSlack);
}

void BoardCamera::ZoomOut(const Gesture& gesture) {
  float& size = selectedCamera->OrthographicSize;
  size = std::min(size + gesture.Pinch / kPixelsPerZoom, ZoomMax + kZoomSlack);
}

void BoardCamera::AcabaZoom() {
  if (selectedCamera->OrthographicSize == kFullView || tween::IsTweening(selectedCamera)) return;
  tween::Value(selectedCamera, &selectedCamera->OrthographicSize, kFullView, 0.3f);
}

void BoardCamera::OnUpdate() {
  if (const LevelPowerUpBar* bar = LevelPowerUpBar::instance) {
    selectedCamera->Depth = bar->IsDarkening() ? 1.0f : -1.0f;
  }
  float& size = selectedCamera->OrthographicSize;
  // The flag keeps later frames from starting the same two-second move again while it runs.
  if (size <= kCloseUp && !AnimationPosition && Owner()->LocalPosition() != Vec3(0)) {
    AnimationPosition = true;
    tween::LocalMove(Owner(), Vec3(0), 2).SetEase(Ease::InOutBack).OnComplete({this, [this] {
                                                                                 AnimationPosition = false;
                                                                               }});
  }
  if (input::TouchCount() > 0) return;
  if (size > ZoomMax) size = std::clamp(size - DeltaTime(), ZoomMin, ZoomMax);
  if (size < ZoomMin) size = std::clamp(size + DeltaTime(), ZoomMin, ZoomMax);
}

}  // namespace game
