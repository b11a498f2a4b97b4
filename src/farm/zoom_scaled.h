#pragma once

#include "core/prelude.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"

namespace game {

// Keeps something that floats over the farm the same size on the screen, whatever the zoom.
class ZoomScaled : public Component {
 public:
  // Also at once, so that it is measured at its size from the moment it shows.
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override { Owner()->SetScale(1 + 2 * Farm::instance->CameraZoom->Zoom01); }
};

}  // namespace game
