#pragma once

#include "core/prelude.h"

namespace game {

// Moves the camera on its object with W, A, S and D, and zooms it with I and O.
class CameraController : public Component {
 public:
  float m_cameraSpeed = 2;
  float m_zoomSpeed = 5;

  void OnUpdate() override;
};

}  // namespace game
