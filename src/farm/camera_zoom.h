#pragma once

#include "core/prelude.h"
#include "farm/screen_fit.h"

namespace platform {
struct Gesture;
}

namespace game {

class FarmGrid;

// Pans and zooms the farm's camera, which lies on the ground at the middle of the view. The ground sticks to a dragging
// finger and glides on when it is let go. The zoom is half the view's height, so a larger one shows more.
class CameraZoom : public Component {
 public:
  // Where it stops, from the object that it is sent to.
  static constexpr Vec3 kObjectOffset{300, 0, 300};

  static constexpr float kStartZoom = 650;
  static constexpr Vec3 kStartPosition{8308, 0, 6854};

  Ref<Camera> CameraIso;
  // It gets the same zoom.
  Ref<Camera> CameraIso2;
  Ref<game::FarmGrid> FarmGrid;

  // A pointer that rests near the screen's edge scrolls the view: within this fraction of it, for this long.
  bool AutoMoveOnBorders = false;
  float AutoMoveOffSet = 0.05f;
  float AutoMoveTime = 0.2f;
  float distMin = 4;
  float distMax = 8;
  float zoomSpeedModifier = 1;
  // The fastest glide.
  float DragMultiplier = 20;
  // The camera's bounds on x and z.
  Vec3 Min{0};
  Vec3 Max{0};

  float zoomDistance = 0;
  // 0 at distMin and 1 at distMax.
  float Zoom01 = 0;
  // Set it to have the camera glide there. It is cleared on arrival.
  Ref<Object> MoveCameraToObject;
  bool HasSavedZoom = false;
  float SavedZoom = 0;

  // Remembers the zoom and may zoom in, unless a zoom is remembered already.
  void SaveCameraZoom(bool zoomToObject);
  // Goes back to the remembered zoom and forgets it.
  void ResetSavedCameraZoom();
  void ZoomToObject();
  void ZoomOut();
  void ZoomPlus();
  void ZoomMinus();
  // For a slider: 0 is the nearest view and 1 the farthest.
  void CameraZoomControl(float value);
  // The screen as the camera shows it, at its zoom of now, once the move under way or about to begin has ended.
  SettledView Settled(const Camera& camera) const;
  // The point of the ground that is seen in the same place.
  static Vec3 AdjustXZ(Vec3 position);
  bool MouseIsInsideWindow() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void OnSwipe(const Gesture& gesture);
  void OnPinch(const Gesture& gesture, float direction);
  void TweenZoom(float to);
  void MoveToObject();
  Vec3 PlaceFor(const Object& object) const;
  void KeepInBounds();
  void ZoomStep();
  void PanStep();
  void CheckEdges();

  float zoomSpeed_ = 0;
  Tween zoomTween_;
  float zoomTarget_ = 0;
  Tween moveTween_;
  Vec3 moveTarget_{0};
  // The pixels that the finger has dragged in this frame, and the glide that it leaves behind.
  Vec2 dragged_{0};
  Vec2 swipeVector_{0};
  float swipeSpeed_ = 0;
  // Seconds that the pointer has rested at the left, right, bottom and top edge.
  float edgeSeconds_[4] = {};
};

}  // namespace game
