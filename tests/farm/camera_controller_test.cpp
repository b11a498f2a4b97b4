/*
 * Holds keys down for a set time and checks how far a CameraController has moved or zoomed its
 * camera, and where it stops.
 */
#include "farm/camera_controller.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "player/session.h"

namespace game {
namespace {

using Kind = InputEvent::Kind;

TEST(CameraController, KeysMoveTheCameraWithinItsBoundsAndZoomIt) {
  Session session;
  session.GoTo("mainmenu");
  Object* eye = SceneRoot()->AddChild("Eye");
  auto* camera = eye->Add<Camera>();
  eye->Add<CameraController>();
  const auto hold = [&session](const char* key, float seconds) {
    session.Host().Send({.What = Kind::KeyDown, .Text = key});
    session.Wait(seconds);
    // The key counts as held until this event, and the extra frame lets the release take effect
    // before anything is measured.
    session.Host().Send({.What = Kind::KeyUp, .Text = key});
    session.Frame();
  };

  const float size = camera->OrthographicSize;
  hold("D", 1);
  EXPECT_NEAR(eye->Position().x, 2, 0.1f);
  hold("W", 1);
  EXPECT_NEAR(eye->Position().y, 2, 0.1f);
  // At about 2 units a second, 20 seconds would cover 40, so the camera must stop at its bound.
  hold("A", 20);
  hold("S", 20);
  EXPECT_EQ(eye->Position().x, -15);
  EXPECT_EQ(eye->Position().y, -1);
  hold("W", 20);
  EXPECT_EQ(eye->Position().y, 4);

  hold("O", 1);
  EXPECT_NEAR(camera->OrthographicSize, size + 5, 0.2f);
  // Zooming runs at about 5 a second: two seconds lead from size + 5 to size - 5.
  hold("I", 2);
  EXPECT_NEAR(camera->OrthographicSize, size - 5, 0.2f);
}

}  // namespace
}  // namespace game
