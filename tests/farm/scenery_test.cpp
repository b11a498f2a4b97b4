/*
 * Checks three pieces of moving or fitted scenery by their numbers: how far a cloud drifts, what
 * size a water surface renders at, and how a sprite is scaled to the view. The first two run on a
 * bare stage, while the stretched sprite needs a whole session because it is measured against the
 * view.
 */
#include <gtest/gtest.h>

#include "farm/scenery/auto_stretch_sprite.h"
#include "farm/scenery/cloud.h"
#include "farm/scenery/water_fx.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "player/session.h"
#include "support/stage.h"

namespace game {
namespace {

TEST(Scenery, ACloudDriftsAtATenthOfItsSpeedAndStartsOver) {
  Stage stage;
  auto* cloud = stage.Root->AddChild("Cloud")->Add<Cloud>();
  cloud->LeftX = -50;
  cloud->RightX = 15;
  stage.Wait(1);
  EXPECT_NEAR(cloud->Owner()->Position().x, 10, 0.3f);
  stage.Wait(1);
  // At ten units a second the cloud passes 15 after 1.5 s and starts again from -50. The remaining
  // half second brings it to -45.
  EXPECT_NEAR(cloud->Owner()->Position().x, -45, 0.5f);
}

TEST(Scenery, WaterMirrorsItsTargetsViewAtALowerResolution) {
  Stage stage;
  auto* target = stage.Root->AddChild("Target")->Add<Camera>();
  target->Target = MakeRenderTexture({1920, 1080});
  auto* water = stage.Root->AddChild("Water")->Add<WaterFX>();
  water->m_targetCamera = target;
  water->m_displacementMap1 = water->m_displacementMap2 = MakeRippleTexture(1);
  stage.Frames(2);

  const auto* surface = water->Owner()->Find("WaterPlane")->Get<MeshRenderer>();
  EXPECT_EQ(surface->Material.MainTexture->Size, glm::ivec2(960, 540));
  // This corner carries the texture corner 0, 0 checked below. The pairing decides which way up
  // the reflection appears, so the two checks belong together.
  EXPECT_FLOAT_EQ(surface->Vertices[0].y, 384 * 1.2f);
  EXPECT_EQ(surface->Uvs, (std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(Scenery, AStretchedSpriteCoversTheViewUndistorted) {
  Session session;
  session.GoTo("mainmenu");
  for (const char* name : {"farm_cloud_3", "light_post"}) {
    Object* object = SceneRoot()->AddChild(name);
    const Vec2 size = object->Add<SpriteRenderer>(name)->Sprite->Size;
    object->Add<AutoStretchSprite>();
    session.Frame();
    // The share of the view that the sprite spans on each axis. A sprite of 100 by 100 scaled by
    // 13.66 gives 1 and about 1.78: the smaller must be 1, and the larger overflows.
    const Vec2 cover = size * Vec2(object->Scale()) / Vec2(1366, 768);
    EXPECT_EQ(object->Scale().x, object->Scale().y);
    EXPECT_NEAR(std::min(cover.x, cover.y), 1, 0.001f);
  }
}

}  // namespace
}  // namespace game
