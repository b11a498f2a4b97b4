#include "farm/camera_controller.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace game {

void CameraController::OnUpdate() {
  const float step = m_cameraSpeed * DeltaTime();
  Vec3 place = Owner()->Position();
  if (input::KeyHeld("W")) {
    place.y = std::min(place.y + step, 4.0f);
  } else if (input::KeyHeld("S")) {
    place.y = std::max(place.y - step, -1.0f);
  }
  if (input::KeyHeld("A")) {
    place.x = std::max(place.x - step, -15.0f);
  } else if (input::KeyHeld("D")) {
    place.x = std::min(place.x + step, 15.0f);
  }
  Owner()->SetPosition(place);

  const float zoom = input::KeyHeld("I") ? -1 : input::KeyHeld("O") ? 1 : 0;
  Owner()->Get<Camera>()->OrthographicSize += zoom * m_zoomSpeed * DeltaTime();
}

}  // namespace game
