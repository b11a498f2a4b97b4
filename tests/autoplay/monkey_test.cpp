#include "autoplay/monkey.h"

#include <gtest/gtest.h>

#include "autoplay/campaign.h"
#include "autoplay/going_on.h"
#include "platform/base/log.h"

namespace game {
namespace {

// So many orders paid before the random input; or the whole campaign.
constexpr int kFinished = 1000;

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, LeavesAGameThatThePlayerCanGoOnWith) {
  const LogCapture log;
  Session session({.Seed = static_cast<std::uint64_t>(GetParam())});
  if (GetParam() > 0) {
    Campaign campaign(session, 1);
    while (!campaign.IsFinished() && PaidOrders() < GetParam()) campaign.Step();
  }
  Random random(3);
  const SceneClock clock = PlayAtRandom(session, random, 900);
  EXPECT_GT(clock.Screens().at("farm"), 60);
  EXPECT_FALSE(clock.Dialogs().empty());

  // Too short a while to fill an order shows that the player must fill one.
  EXPECT_THROW(GoOn(session, 1, 1), Stuck);
  const GoingOn goingOn = GoOn(session, 1, 3600);
  EXPECT_EQ(goingOn.Ending, GetParam() == kFinished);
  EXPECT_EQ(session.Errors(), 0) << testing::PrintToString(log.Errors());
}

std::string NameOf(const testing::TestParamInfo<int>& start) {
  if (start.param == 0) return "NewGame";
  return start.param == kFinished ? "FinishedGame" : fmt::format("After{}Orders", start.param);
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomInput, testing::Values(0, 20), NameOf);
// The whole campaign takes minutes under the sanitizers.
INSTANTIATE_TEST_SUITE_P(LongMonkey, RandomInput, testing::Values(kFinished), NameOf);

}  // namespace
}  // namespace game
