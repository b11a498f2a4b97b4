/*
 * Follows the tutorial's story through sessions that begin after a chosen number of told lines.
 * The tests check which line comes next, that it waits while a dialog, a level or blocked input is
 * in the way, and that its hole or arrow points at the right thing. Waiting for a line leaves it
 * on the screen, while reading it also clicks it away; a line that was only awaited is told again
 * after the game is reopened.
 */
#include <gtest/gtest.h>

#include "level/level_ui.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "progression/farm_orders.h"
#include "progression/farm_ui.h"
#include "progression/order_board.h"
#include "story_session.h"

namespace game {
namespace {

// Marks each saved plot as picked once, which is what the story waits for before it goes on to its
// sixth line.
void PickTomatoes(PlayerSaveData& data) {
  for (FarmItemSave& plot : data.FarmSave.FarmItems) plot.CollectedCount = 1;
}

bool HoleHolds(Vec2 pixel) {
  const Object* hole = FarmTutorial::instance->formDialog->Mask;
  // Screen and canvas differ in size, so the pixel is turned into a share of the screen, measured
  // from the middle, and scaled to the canvas. At three quarters of the width it lies a quarter of
  // the canvas width right of the middle.
  const Vec2 offset = (pixel / ScreenSize() - 0.5f) * CanvasSize() - Vec2(hole->Position());
  // A hidden hole holds nothing, and a point exactly on the edge counts as outside.
  return hole->ActiveInScene() && glm::all(glm::lessThan(glm::abs(offset), hole->Size() / 2.0f));
}

TEST(Tutorial, TheIntroductionLeadsThroughTheBookToTheWatering) {
  StorySession session(0);
  // The book's button is still beyond the left edge of the screen, since the story has not brought
  // it yet.
  EXPECT_LT(session.PointOf(Farm::instance->FarmUI->btBook).x, 0);
  EXPECT_EQ(session.ReadLine(), "dialog1");
  EXPECT_EQ(session.ReadLine(), "dialog2");
  // The line is left standing, because its hole can be checked only while it is shown.
  EXPECT_EQ(session.AwaitLine(), "dialog3");
  EXPECT_TRUE(HoleHolds(session.PointOf(session.Find("btBook"))));

  // Left before the book was brought, the story starts over, but not its first day.
  session.Reopen();
  for (const char* tag : {"dialog1", "dialog2", "dialog3"}) EXPECT_EQ(session.ReadLine(), tag);
  // The retold introduction must not add the first day's quest a second time.
  EXPECT_EQ(PlayerData().FarmQuests.Quests.size(), 1u);
  // The story now waits for the player to open the book.
  EXPECT_TRUE(session.StaysQuiet());

  session.Tap("btBook");
  session.Tap("frameBook/btClose");
  EXPECT_EQ(session.ReadLine(), "dialog4");
  session.Tap("farmTutorialWater/btOk");
  EXPECT_TRUE(session.StaysQuiet());
  EXPECT_TRUE(FarmTutorial::instance->ArrowTomatoField2->IsLive());
  EXPECT_FALSE(FarmTutorial::instance->CanCollectFarmItem());
  EXPECT_EQ(session.Errors(), 0);
}

TEST(Tutorial, TheFirstOrderIsUnlockedOnceThoughItsLineComesAgain) {
  StorySession session(5, PickTomatoes);
  EXPECT_EQ(session.AwaitLine(), "dialog6");
  session.Reopen();
  // Watering stays forbidden until the repeated line has been clicked away.
  EXPECT_FALSE(FarmTutorial::instance->CanWaterNow());
  EXPECT_EQ(session.ReadLine(), "dialog6");
  EXPECT_EQ(PlayerData().OrderToUnlock, 1);
  EXPECT_TRUE(FarmTutorial::instance->CanWaterNow());
}

TEST(Tutorial, GoesOnWhenTomatoPlotsWereRemoved) {
  // With no plot left, and with a single one, the story must still see the picking as done.
  for (std::size_t left : {0u, 1u}) {
    StorySession session(5, [left](PlayerSaveData& data) {
      PickTomatoes(data);
      data.FarmSave.FarmItems.resize(left);
    });
    EXPECT_EQ(session.AwaitLine(), "dialog6") << left;
  }
}

TEST(Tutorial, ARipePlotThatIsLoadedBeforeADryOneDoesNotForbidItsWatering) {
  // The first plot is ripe and comes before the others in the saved list, so a check that looked
  // only at it would judge wrongly.
  StorySession session(4,
                       [](PlayerSaveData& data) { data.FarmSave.FarmItems[0].FarmItemStatus = FarmItemStatus::Ready; });
  EXPECT_TRUE(session.StaysQuiet());
}

TEST(Tutorial, LinesThatALevelOvertakesAreToldAfterIt) {
  StorySession session(12);
  session.Wait(1);
  // As while the orders dialog closes.
  Main::main->SetBlockedUITickCount(0.5f);
  PlayerData().XPLevel = 3;
  // Both checks ask for a line while input is blocked, and the level starts before either can
  // appear.
  FarmTutorial::instance->CheckLevelUpTutorial();
  FarmTutorial::instance->CheckProductionCompletedChickenTutorial();
  FarmOrders::StartOrder(2, true);
  session.Wait(3);
  EXPECT_FALSE(FarmTutorial::instance->formDialog->Owner()->ActiveSelf());

  Farm::instance->LevelInterface->BackToFarm();
  // Neither request was lost: the two lines come one after the other once the farm is back.
  EXPECT_EQ(session.ReadLine(), "dialog19");
  session.Tap("farmTutorialCollectFeedAnimal/btOk");
  EXPECT_EQ(session.ReadLine(), "dialog13");
}

TEST(Tutorial, AHoleFindsAThingOfTheFarmAtEveryWindowShape) {
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
    const auto lookAway = [](PlayerSaveData& data) {
      PickTomatoes(data);
      // The camera starts far from the order board, so the line has to bring the board into view
      // before the hole can fit it.
      data.CameraPosition += Vec3(900, 0, -900);
    };
    StorySession session(5, lookAway, {.Size = size});
    session.AwaitLine();
    session.Wait(2);
    // The point lies 150 units above the board's origin, in the board's own coordinates.
    const Vec3 board = Farm::instance->OrderBoard->Owner()->ToWorld({0, 150, 0});
    const Vec2 pixel = Farm::instance->FarmCamera->WorldToScreen(board);
    EXPECT_TRUE(HoleHolds(pixel)) << size.x;
    // The board must end up between 0.2 and 0.8 of the width, so on a screen 1024 wide between
    // about 205 and 819.
    EXPECT_NEAR(pixel.x / static_cast<float>(size.x), 0.5f, 0.3f);
  }
}

TEST(Tutorial, LinesThatAreDueTogetherComeInOrderOnceTheFarmIsFree) {
  StorySession session(21);
  session.Tap("btMenu");
  PlayerData().XPLevel = 8;
  FarmTutorial::instance->CheckTutorials();
  session.Wait(3);
  EXPECT_FALSE(FarmTutorial::instance->IsLineActive());
  // The day's quest is released at once, even though the open menu holds back the lines.
  EXPECT_TRUE(PlayerData().FarmQuests.Exists(8));

  session.Tap("formMenu/btContinue");
  for (const char* tag : {"dialog22", "dialog23", "dialog24"}) EXPECT_EQ(session.ReadLine(), tag);
  EXPECT_TRUE(session.StaysQuiet());
}

TEST(Tutorial, TheWaterHintComesOnceThoughInputIsBlocked) {
  StorySession session(StorySession::kWholeStory);
  Main::main->SetBlockedUITickCount(2);
  PlayerData().FarmSave.Water = 0;
  // The hint has to outlast the block and then come a single time, although the water stays at
  // zero.
  EXPECT_EQ(session.ReadLine(), "watercollect");
  EXPECT_TRUE(session.StaysQuiet());
}

TEST(Tutorial, ALevelUpOverTheBookPointsAtTheStoreWhenThatCanBeReached) {
  StorySession session(7);
  session.Tap("btBook");
  // The points bring a level while the book is open, so the level-up dialog appears on top of it.
  PlayerData().XP = 60;
  session.Tap("FarmLevelUp/btOk");
  session.Wait(3);
  // Closing the level-up is not enough: the book still covers the store, and the line waits for it
  // too.
  EXPECT_FALSE(FarmTutorial::instance->IsLineActive());
  session.Tap("frameBook/btClose");
  EXPECT_EQ(session.AwaitLine(), "dialog8");

  session.Reopen();
  EXPECT_EQ(session.ReadLine(), "dialog8");
  session.Tap("btStore");
  EXPECT_EQ(session.AwaitLine(), "dialog9");
  EXPECT_TRUE(HoleHolds(session.PointOf(session.Find("bt_corn_2"))));
}

TEST(Tutorial, AnArrowThatIsShownWhileItFadesAwayStaysAndAHiddenOneDoesNotComeLate) {
  StorySession session(StorySession::kWholeStory);
  ArrowHelp* arrow = FarmTutorial::instance->ArrowStore;
  arrow->Show();
  session.Wait(1);
  // The second call to show comes during the fade, whose end must neither switch the arrow off nor
  // leave it half transparent.
  arrow->Hide();
  session.Wait(0.2f);
  arrow->Show();
  session.Wait(1);
  EXPECT_TRUE(arrow->IsLive());
  EXPECT_EQ(arrow->Owner()->Get<Graphic>()->Color.a, 1);

  arrow->Deactivate();
  EXPECT_EQ(arrow->Owner()->AnchoredPosition(), Vec2(0));
  // Hidden before its delayed appearance is due, the arrow must not turn up afterwards.
  arrow->Show(1);
  arrow->Hide();
  session.Wait(2);
  EXPECT_FALSE(arrow->IsLive());
}

}  // namespace
}  // namespace game
