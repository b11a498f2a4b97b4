#include "autoplay/campaign.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "core/main.h"
#include "platform/base/log.h"
#include "progression/farm_tutorial.h"
#include "progression/story_session.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// The third day asks for chickens, for feed from the mill, and for eggs to be sold.
bool IsPastTheOpening(const Campaign& campaign) {
  return PlayerData().FarmQuests.Claimed(3) && campaign.Tally().WaterLevels > 0;
}

Lines OpeningLines() {
  Lines lines{"tutorialwater", "tutorialcrop", "farmTutorialFeedAnimal", "farmTutorialCollectFeedAnimal"};
  for (int line = 1; line <= 21; ++line) lines.push_back("dialog" + std::to_string(line));
  return lines;
}

TEST(Opening, LeadsANewPlayerThroughOrdersWaterChickensAndTheMill) {
  const LogCapture quiet;
  Session session;
  Campaign campaign(session, 1);
  while (PlayerData().XPLevel == 1) campaign.Step();
  EXPECT_EQ(campaign.Tally().Orders, 1);
  while (!PlayerData().FarmQuests.Completed(2)) campaign.Step();
  EXPECT_EQ(campaign.Tally().Orders, 1) << "the first order pays for the second day";
  while (!IsPastTheOpening(campaign)) campaign.Step();
  EXPECT_THAT(PlayerData().FarmDialogs, testing::IsSupersetOf(OpeningLines()));
}

TEST(Opening, GoesOnAfterQuittingDuringAndAfterEachStep) {
  const LogCapture quiet;
  Session session({.Seed = 2, .Size = {1024, 768}});
  Campaign campaign(session, 2);
  std::set<std::string> quitDuring, quitAfter;
  while (!IsPastTheOpening(campaign)) {
    campaign.Step();
    const formDialog* box = FarmTutorial::instance->formDialog;
    bool quit = box->IsLive() && !box->Closing && quitDuring.insert(box->Tag).second;
    for (const std::string& told : PlayerData().FarmDialogs) quit |= quitAfter.insert(told).second;
    if (quit) campaign.Restart();
  }
  EXPECT_THAT(PlayerData().FarmDialogs, testing::IsSupersetOf(OpeningLines()));
  EXPECT_GE(quitDuring.size(), 10u);
}

// A player who has watered one of the first two tomato plots, and let it ripen, is told to finish the watering.
TEST(Opening, WatersTheOtherTomatoPlotBeforeTheFirstHarvest) {
  const LogCapture quiet;
  StorySession session(4,
                       [](PlayerSaveData& data) { data.FarmSave.FarmItems[0].FarmItemStatus = FarmItemStatus::Ready; });
  Campaign campaign(session, 1);
  while (!FarmTutorial::AlreadyShowed("dialog6")) campaign.Step();
  EXPECT_FALSE(FarmTutorial::AlreadyShowed("finishwatertomato"));
}

TEST(LongCampaign, IsFinishedAtItsPaceWithLittleWaitingOrGrowth) {
  // The order at which each experience level from the second is meant to come.
  constexpr int kPace[] = {1, 6, 12, 17, 23, 29, 34, 40, 45, 50, 55, 59, 64, 69, 73, 78, 83, 87, 92, 96, 100};
  // Of what outlives the game each time that it quits, no more than this may come over the campaign. Some 0.4 MiB
  // come by right, as room for the most objects ever alive at once while the farm grows, and as the lines logged; a
  // leak of 8 KiB an order goes over it.
  constexpr double kMostGrowthMiB = 1;
  const LogCapture quiet;
  Session session;
  Campaign campaign(session, 1);
  while (!campaign.IsFinished()) campaign.Step();

  SCOPED_TRACE(campaign.Summary());
  EXPECT_EQ(session.Errors(), 0);
  EXPECT_EQ(campaign.Tally().Orders, 100);
  int level = 1;
  for (const int order : kPace) EXPECT_NEAR(campaign.Tally().LevelArrivals.at(++level), order, 8) << "level " << level;
  EXPECT_LT(campaign.WaitingShare(), 0.1);
  EXPECT_LT(campaign.Tally().GrindingSeconds, session.PlayedSeconds() / 50);
  EXPECT_LE(campaign.Tally().RepeatedOrders, 3) << "the hundred orders cover the quests' sales and purchases";

  // The lowest of the first and of the last five restarts, so that what a moment holds does not count.
  const std::span<const double> closed = campaign.Tally().ClosedHeapMiB;
  ASSERT_GE(closed.size(), 10u);
  const double early = std::ranges::min(closed.first(5)), late = std::ranges::min(closed.last(5));
  EXPECT_LT(late - early, kMostGrowthMiB) << fmt::format(
      "the game leaves more behind each time that it quits: {:.2f} MiB early on, {:.2f} MiB late", early, late);
}

}  // namespace
}  // namespace game
