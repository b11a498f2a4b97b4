/*
 * Steers the farm's camera once a frame from what gestures and callers have left in its fields.
 * The gesture handlers record drags and speeds; OnUpdate then starts a requested move, applies the
 * zoom, pans if nothing else has a claim to the pointer, and clamps the place. The order matters,
 * because panning scales with the new zoom and the place that is stored must lie in bounds. Tweens
 * write to zoomDistance and to the object's position directly, and ZoomStep passes the zoom on to
 * both cameras.
 */
#include "farm/camera_zoom.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "platform/input/gestures.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

// The yard fills a screen of this shape at the start zoom. A narrower one starts farther out, to show all of it.
constexpr float kYardAspect = 1.7f;
constexpr float kObjectZoom = 422;
constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomStep = 18;
// A glide loses this much speed a second, and this share of it besides.
constexpr float kGlideBrake = 10;
constexpr float kGlideDrag = 7;
constexpr float kEdgeSpeed = 5;

}  // namespace

void CameraZoom::OnEnable() {
  GestureEvents& gestures = Gestures();
  gestures.TouchStart.Add(this, [this](const Gesture&) { swipeSpeed_ = 0; });
  gestures.Swipe.Add(this, &CameraZoom::OnSwipe);
  gestures.PinchIn.Add(this, [this](const Gesture& gesture) { OnPinch(gesture, 1); });
  gestures.PinchOut.Add(this, [this](const Gesture& gesture) { OnPinch(gesture, -1); });
}

void CameraZoom::OnDisable() {
  GestureEvents& gestures = Gestures();
  for (auto* event : {&gestures.TouchStart, &gestures.Swipe, &gestures.PinchIn, &gestures.PinchOut})
    event->Remove(this);
}

void CameraZoom::OnCreate() {
  CameraIso = Owner()->Get<Camera>();
  const bool resume = Main::main->isCheatEnabled() && PlayerData().CameraPosition != Vec3(0);
  // On a 4:3 screen this is 1.7 * 3 / 4 = 1.275, which starts the zoom at 828.75 before ZoomStep
  // clamps it. A screen wider than the yard keeps the factor 1.
  const float narrowness = std::max(1.0f, kYardAspect * ScreenSize().y / ScreenSize().x);
  zoomDistance = resume ? PlayerData().CameraZoom : kStartZoom * narrowness;
  Owner()->SetLocalPosition(resume ? PlayerData().CameraPosition : kStartPosition);
  ZoomStep();
}

void CameraZoom::OnSwipe(const Gesture& gesture) {
  // A zero delta has no direction, and normalizing it would divide by zero.
  if (FarmGrid->ValidSelection || gesture.Delta == Vec2(0)) return;
  // Drags add up until the next OnUpdate uses them, so that several in one frame all count.
  dragged_ += gesture.Delta;
  swipeVector_ = -glm::normalize(gesture.Delta);
  swipeSpeed_ = std::min(glm::length(gesture.Delta), DragMultiplier);
}

void CameraZoom::OnPinch(const Gesture& gesture, float direction) {
  // A running tween would go on writing zoomDistance against the pinch.
  zoomTween_.Kill();
  // Notches of the wheel add up, so that a quick turn goes far.
  zoomSpeed_ = gesture.FromWheel ? zoomSpeed_ - input::Wheel() * kZoomStep : direction * kZoomStep;
}

void CameraZoom::OnUpdate() {
  if (Main::main->isCheatEnabled() && input::KeyPressed("F1")) distMax *= 10;
  MoveToObject();
  ZoomStep();

  const Farm* farm = Farm::instance;
  const bool free = !farm->NeedMouseUp && !Dialogs::IsThereAnyVisible() && !FarmGrid->DraggingFarmItem &&
                    farm->CanDragCamera() && !MoveCameraToObject && input::TouchCount() <= 1;
  if (free) {
    PanStep();
    if (AutoMoveOnBorders) CheckEdges();
  } else {
    // Without this an old glide would resume as soon as panning is allowed again.
    swipeSpeed_ = 0;
  }
  // Cleared even when panning was barred, or the drag would be made up for later in one jump.
  dragged_ = Vec2(0);
  KeepInBounds();
  PlayerData().CameraPosition = Owner()->LocalPosition();
  PlayerData().CameraZoom = zoomDistance;
}

void CameraZoom::MoveToObject() {
  if (!MoveCameraToObject || tween::IsTweening(Owner())) return;
  // The target is kept so that Settled can tell where a running move ends.
  moveTarget_ = PlaceFor(*MoveCameraToObject);
  moveTween_ = tween::Move(Owner(), moveTarget_, 1).SetEase(Ease::InOutSine).OnComplete({this, [this] {
                                                                                           MoveCameraToObject = nullptr;
                                                                                         }});
}

Vec3 CameraZoom::PlaceFor(const Object& object) const {
  return glm::clamp(AdjustXZ(object.Position()) + kObjectOffset, Min, Max);
}

SettledView CameraZoom::Settled(const Camera& camera) const {
  // An object that is set while a move runs is dropped when that move ends.
  Vec3 place = Owner()->Position();
  if (moveTween_.IsActive()) {
    place = moveTarget_;
  } else if (MoveCameraToObject) {
    place = PlaceFor(*MoveCameraToObject);
  }
  // With no move running or waiting, the offset is zero.
  return {camera, place - Owner()->Position()};
}

void CameraZoom::KeepInBounds() {
  const Vec3 inside = glm::clamp(Owner()->Position(), Min, Max);
  if (inside != Owner()->Position()) Owner()->SetPosition(inside);
}

void CameraZoom::ZoomStep() {
  zoomDistance = glm::clamp(zoomDistance + DeltaTime() * zoomSpeed_ * zoomSpeedModifier, distMin, distMax);
  CameraIso->OrthographicSize = CameraIso2->OrthographicSize = zoomDistance;
  // With the limits 4 and 8, a zoom of 5 gives 0.25. The limits must differ, as their distance is
  // the divisor.
  Zoom01 = (zoomDistance - distMin) / (distMax - distMin);
  // At 60 frames a second the zoom speed loses a sixth of itself per frame.
  zoomSpeed_ *= 1 - 10 * DeltaTime();
}

void CameraZoom::PanStep() {
  const float seconds = DeltaTime();
  Vec2 step;
  if (input::TouchCount() == 1) {
    // The view is 2 * zoomDistance high, so at zoom 540 on a screen of 1080 pixels one dragged
    // pixel moves the camera by one unit.
    step = -dragged_ * 2.0f * zoomDistance / ScreenSize().y;
    // A finger that comes to rest before it is lifted leaves no glide.
    if (dragged_ == Vec2(0)) swipeSpeed_ *= 0.5f;
  } else {
    // A glide of 20 brakes at 10 + 20 * 7 = 150 a second and one of 1 at 17, down to a full stop
    // at 0.
    swipeSpeed_ = std::max(0.0f, swipeSpeed_ - (kGlideBrake + swipeSpeed_ * kGlideDrag) * seconds);
    step = swipeVector_ * swipeSpeed_ * (60 + zoomDistance / 450 * 60) * SmoothDeltaTime();
  }
  if (step == Vec2(0)) return;
  FarmGrid->MovingCamera = true;
  Farm::instance->FarmItemsMouseOver.ClearMouseOver();
  // The step is taken along the camera's own axes and may leave the ground; AdjustXZ brings the
  // result back to y = 0.
  Owner()->SetPosition(AdjustXZ(Owner()->ToWorld({step, 0})));
}

void CameraZoom::CheckEdges() {
  if (!MouseIsInsideWindow() || PointerOverInterface()) return;
  constexpr Vec2 kTowards[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const Vec2 fromMiddle = input::MousePosition() / ScreenSize() - 0.5f;
  for (std::size_t edge = 0; edge < std::size(kTowards); ++edge) {
    // fromMiddle runs from -0.5 to 0.5, so with an offset of 0.05 the right band of a screen 1000
    // pixels wide begins beyond 950.
    const bool inBand = glm::dot(fromMiddle, kTowards[edge]) > 0.5f - AutoMoveOffSet;
    edgeSeconds_[edge] = inBand ? edgeSeconds_[edge] + DeltaTime() : 0;
    if (edgeSeconds_[edge] <= AutoMoveTime) continue;
    // Setting the speed anew each frame makes up for the braking in PanStep. In a corner, once
    // both edges have waited long enough, the later entry wins: bottom or top.
    swipeSpeed_ = kEdgeSpeed;
    swipeVector_ = kTowards[edge];
  }
}

void CameraZoom::SaveCameraZoom(bool zoomToObject) {
  if (HasSavedZoom) return;
  // On the way back from one object to the old zoom, that old zoom is still the one to remember.
  SavedZoom = zoomTween_.IsActive() ? zoomTarget_ : zoomDistance;
  HasSavedZoom = true;
  if (zoomToObject) ZoomToObject();
}

void CameraZoom::ResetSavedCameraZoom() {
  // The exchange makes a second call do nothing.
  if (std::exchange(HasSavedZoom, false)) TweenZoom(SavedZoom);
}

void CameraZoom::TweenZoom(float to) {
  // Two tweens at once would both write zoomDistance.
  zoomTween_.Kill();
  zoomTarget_ = to;
  zoomTween_ = tween::Value(this, &zoomDistance, to, kZoomSeconds);
}

void CameraZoom::ZoomToObject() { TweenZoom(kObjectZoom); }

void CameraZoom::ZoomOut() { TweenZoom(0.7f * distMax); }

void CameraZoom::ZoomPlus() { zoomDistance -= kZoomStep; }

void CameraZoom::ZoomMinus() { zoomDistance += kZoomStep; }

void CameraZoom::CameraZoomControl(float value) {
  zoomDistance = glm::mix(distMin, distMax, value);
  ZoomStep();
}

Vec3 CameraZoom::AdjustXZ(Vec3 position) {
  // Height becomes an equal shift on x and z: (100, 210, 50) has 210 / 105 * 128 = 256 and lands
  // on (356, 0, 306).
  const float along = position.y / 105 * 128;
  return {position.x + along, 0, position.z + along};
}

bool CameraZoom::MouseIsInsideWindow() const {
  const Vec2 pointer = input::MousePosition();
  return input::MouseInWindow() && glm::clamp(pointer, Vec2(0), ScreenSize()) == pointer;
}

}  // namespace game
