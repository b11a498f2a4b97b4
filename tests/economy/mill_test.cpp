/*
 * Drives the feed mill through its form and watches three things: the barn's stock, the amount in
 * production and the diamonds spent. The fixture supplies the feed entry and the running amount,
 * and the tests compare them before and after a drag, a wait or a tap.
 */
#include "core/form_dialog.h"
#include "economy/barn_silo.h"
#include "economy/farm_windmill.h"
#include "economy/farm_windmill_feed_slot.h"
#include "economy/trading_farm.h"
#include "farm/camera_zoom.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

class Mill : public TradingFarm {
 protected:
  // Counts portions and not slots: two busy slots give twice what one batch produces.
  static int InTheMill() { return Farm::instance->BarnSilo->WindmillProducing; }
  const StoreItem& feed = Entry("chicken_feed");
};

TEST_F(Mill, MakesFeedInItsTimeAndGivesTheViewBack) {
  const int before = feed.QtdeStored();
  const float zoom = Farm::instance->CameraZoom->zoomDistance;
  ASSERT_TRUE(MakeFeed(session, "chicken_feed"));
  EXPECT_NEAR(Farm::instance->CameraZoom->zoomDistance, zoom, 1);
  EXPECT_EQ(feed.QtdeStored(), before);
  session.Wait(static_cast<float>(feed.Time) + 4);
  EXPECT_EQ(feed.QtdeStored(), before + feed.Produces);
  EXPECT_EQ(InTheMill(), 0);
}

TEST_F(Mill, OneDragFillsOneOfTheOpenSlotsAndTheTileSnapsBack) {
  PlayerData().FarmSave.FarmLevel = 3;
  OpenMill(session);
  const Vec2 place = session.PointOf(session.Find("feed_chicken_feed"));
  // At this farm level three slots are open, so the fourth drag must change nothing and the amount
  // stays at three batches.
  for (const int busy : {1, 2, 3, 3}) {
    DragFeedToMill(session, "chicken_feed");
    EXPECT_EQ(InTheMill(), busy * feed.Produces);
    EXPECT_LT(glm::distance(session.PointOf(session.Find("feed_chicken_feed")), place), 2);
  }
}

TEST_F(Mill, StartsNoLockedFeedAndNoneThatTheBarnHasNoRoomFor) {
  EXPECT_FALSE(MakeFeed(session, "duck_feed"));
  // Leaves room for one portion less than a batch. With a batch of 3 the barn would hold 498, and
  // 501 would be over the 500.
  FillBarnTo(500 - feed.Produces + 1);
  OpenMill(session);
  DragFeedToMill(session, "chicken_feed");
  EXPECT_EQ(InTheMill(), 0);
  EXPECT_EQ(FarmTutorial::instance->formDialog->Tag, "storagefull");
}

TEST_F(Mill, ADiamondFinishesAFeedUnlessItHasFinishedByItself) {
  const int before = feed.QtdeStored();
  OpenMill(session);
  DragFeedToMill(session, "chicken_feed");
  // The button must not be found until the player is given diamonds.
  EXPECT_FALSE(session.Find("Slot1/btSpeedUp"));
  PlayerData().Diamonds = 2;
  session.Tap("Slot1/btSpeedUp");
  session.Tap("btConfirm");
  session.Wait(1);
  EXPECT_EQ(InTheMill(), 0);

  DragFeedToMill(session, "chicken_feed");
  session.Tap("Slot1/btSpeedUp");
  // The question stays open while the feed finishes by itself, so the confirmation comes too late
  // to cost anything. Of the 2 diamonds only the first batch has used one, yet both batches reach
  // the barn.
  session.Wait(static_cast<float>(feed.Time));
  session.Key("Return");
  session.Wait(4);
  EXPECT_EQ(PlayerData().Diamonds, 1);
  EXPECT_EQ(feed.QtdeStored(), before + 2 * feed.Produces);
}

}  // namespace
}  // namespace game
