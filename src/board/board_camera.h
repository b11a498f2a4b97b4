#pragma once

#include "core/prelude.h"
#include "platform/input/gestures.h"

namespace game {

// Lets two fingers pan and pinch the camera on its object within limits, and puts the board in front of the
// interface's darkening while a power-up is aimed.
class BoardCamera : public Component {
 public:
  inline static Ref<BoardCamera> instance;
  static constexpr float kFullView = 384;

  // The largest y, smallest x, largest x and smallest y after a pan.
  int DownBound = 130, LeftBound = -60, RightBound = 120, UpBound = -194;
  float ZoomMax = 2, ZoomMin = 1;
  Ref<Camera> selectedCamera;
  // It is on its way back to the centre.
  bool AnimationPosition = false;
  bool UseTouchGestures = true;

  void Swipe(const Gesture& gesture);
  void ZoomIn(const Gesture& gesture);
  void ZoomOut(const Gesture& gesture);
  // Zooms to the full view.
  void AcabaZoom();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace game
