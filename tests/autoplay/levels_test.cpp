/*
 * Plays whole levels to show that they can be won, that a run repeats exactly and that random
 * input throws nothing. Each test makes its own Session, and the seeds given to the session and to
 * Random decide how the game goes.
 */
#include <gtest/gtest.h>

#include "autoplay/level_trials.h"
#include "autoplay/monkey.h"
#include "core/main.h"
#include "platform/base/log.h"
#include "platform/render/screenshot.h"
#include "platform/storage/json_record.h"
#include "player/board_hand.h"

namespace game {
namespace {

constexpr int kShards = 6;

// Each of these tests takes every sixth level.
class LongLevels : public testing::TestWithParam<int> {};

TEST_P(LongLevels, EveryLevelCanBeWonThroughThePointer) {
  const LogCapture quiet;
  const std::vector<LevelId> levels = AllLevels();
  // Part 2 takes indexes 2, 8, 14 and so on, so the six parts split the list without overlap.
  for (std::size_t index = GetParam(); index < levels.size(); index += kShards) {
    bool won = false;
    // One win among ten seeds is enough, and the loop stops at the first.
    for (std::uint64_t seed = 1; !won && seed <= 10; ++seed) won = TryLevel({.Seed = seed}, levels[index]).Won;
    EXPECT_TRUE(won) << levels[index].Number << (levels[index].Water ? "water" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(, LongLevels, testing::Range(0, kShards));

TEST(Runs, TheSameSeedAndInputGiveTheSameGameWhetherOrNotItIsDrawn) {
  const LogCapture quiet;
  const auto play = [](std::uint64_t seed, bool drawn) {
    Session session({.Seed = seed});
    Random random(7);
    board_hand::StartLevel(session, 30);
    if (drawn) {
      EXPECT_TRUE(CaptureScreen());
    }
    PlayLevel(session, random);
    return board_hand::Describe() + ToJson(PlayerData());
  };
  const std::string first = play(1, false);
  EXPECT_EQ(play(1, true), first);
  // Random starts from 7 in both games, so the difference must come from the session's seed.
  EXPECT_NE(play(2, false), first);
}

TEST(Runs, RandomInputBreaksNothing) {
  const LogCapture log;
  for (const int level : {0, 45}) {
    Session session;
    Random random(3);
    session.GoTo("farm");
    if (level > 0) board_hand::StartLevel(session, level);
    EXPECT_NO_THROW(PlayAtRandom(session, random, 300)) << testing::PrintToString(log.Errors());
  }
}

}  // namespace
}  // namespace game
