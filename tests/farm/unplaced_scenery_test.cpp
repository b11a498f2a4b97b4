/*
 * Tries two components on a plain menu scene, with objects made by the test: one scatters its
 * object at random on request, the other derives a drawing order from height. Both act during a
 * frame, so the results are read only after one has passed.
 */
#include <gtest/gtest.h>

#include "farm/scenery/lock_y_pos.h"
#include "farm/scenery/y_to_sorting_order.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "player/session.h"

namespace game {
namespace {

// Two parts of the scenery that no scene of the game uses.
class UnplacedScenery : public testing::Test {
 protected:
  UnplacedScenery() { session.GoTo("mainmenu"); }

  Session session;
};

TEST_F(UnplacedScenery, AScatteredThingLandsWithinItsBoundsOnceEachTimeThatItIsAsked) {
  Object* flower = SceneRoot()->AddChild("Flower")->SetPosition(Vec3(100, 50, 100));
  auto* scatter = flower->Add<LockYPos>();
  scatter->X = {-20, 20};
  scatter->Z = {5, 10};
  session.Wait(0.2f);
  EXPECT_EQ(flower->Position(), Vec3(100, 50, 100)) << "nothing moves until it is asked";
  // The place is random, so twenty rounds give a wrong bound a fair chance to show.
  for (int round = 0; round < 20; ++round) {
    scatter->MoveToRandom = true;
    session.Frame();
    // The request clears itself within the frame, and the second frame below confirms that nothing
    // moves again without a new one.
    EXPECT_FALSE(scatter->MoveToRandom);
    const Vec3 place = flower->Position();
    EXPECT_TRUE(place.x >= -20 && place.x <= 20 && place.y == 0 && place.z >= 5 && place.z <= 10);
    EXPECT_TRUE(flower->Scale().x >= 0.5f && flower->Scale().x <= 1);
    session.Frame();
    EXPECT_EQ(flower->Position(), place);
  }
}

TEST_F(UnplacedScenery, WhatStandsLowerIsDrawnInFront) {
  const auto stand = [](float y) {
    Object* object = SceneRoot()->AddChild("Bush", {0, y});
    auto* sprite = object->Add<SpriteRenderer>("coin");
    object->Add<YToSortingOrder>();
    return sprite;
  };
  SpriteRenderer* high = stand(120);
  SpriteRenderer* low = stand(-40.4f);
  session.Frame();
  EXPECT_EQ(high->SortingOrder, -120);
  // The order is the negated height, rounded: -40.4 becomes 40, and 120 becomes -120.
  EXPECT_EQ(low->SortingOrder, 40);
  // Moving the object afterwards must update its order, which shows that it is not computed just
  // once at the start.
  high->Owner()->SetPosition(Vec3(0, -300, 0));
  session.Frame();
  EXPECT_GT(high->SortingOrder, low->SortingOrder);
}

}  // namespace
}  // namespace game
