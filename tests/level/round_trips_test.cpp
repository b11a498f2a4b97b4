#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "autoplay/farm_desk.h"
#include "autoplay/resident_memory.h"
#include "board/board_save_load.h"
#include "level/level.h"
#include "level/level_ui.h"
#include "progression/story_session.h"

namespace game {
namespace {

// A late order, whose board has grass, obstacles, chains, locks, portals and four goals.
constexpr int kOrder = 93;

// A player on a quiet farm who has the goods that the order asks for.
void HoldTheGoods(PlayerSaveData& data) {
  data.ShowHelp = false;
  Main::main->player().UnlockOrders(kOrder);
  ASSERT_TRUE(BoardSaveLoad::Instance().Load(kOrder, false, true));
  for (const BoardObjective& goal : BoardSaveLoad::Instance().Objetives.Orders)
    data.StorageItem(Level::GoodOf(goal.spriteId)).qtde = goal.Qtde;
}

// Over trips from the farm into the level and back, in one run of the game, whatever the level held must go with it.
// The long campaign weighs the heap only once the game has quit, which frees what the running game kept.
TEST(RoundTrips, FromTheFarmToALevelAndBackLeaveNothingBehind) {
  // The first trips load what any level needs, for good. Of each five after them the lowest reading counts, so that
  // what a moment holds does not.
  constexpr int kWarmUp = 5, kWindow = 5, kTrips = 25;
  // Where nothing leaks, the heap ends 3 to 5 KiB above where it was after the warm-up. A leak of 2.5 KiB a trip goes
  // over this in the 15 trips from the first reading of one window to that of the other; one of the board's cells
  // with its piece takes some 20 KiB.
  constexpr double kMostGrowthKiB = 32;

  StorySession game(StorySession::kWholeStory, HoldTheGoods);
  std::vector<double> heap;
  for (int trip = 0; trip < kTrips; ++trip) {
    ASSERT_TRUE(farm_desk::StartOrder(game, kOrder)) << trip;
    game.Await("the board", [] { return LevelUI::instance->Playing; });
    game.Tap("btLevelMenu");
    game.Tap("btLeave");
    game.Await("the farm", [] { return Farm::instance->IsLive() && !LevelUI::instance->Owner()->ActiveSelf(); });
    game.Settle();
    game.Wait(1);
    // The simulated speakers keep the last few hundred sounds' names, which the game does not.
    game.Host().Speakers.ForgetPlayed();
    heap.push_back(HeapInUseMiB());
  }
  EXPECT_EQ(game.Errors(), 0);
  ASSERT_GT(heap.back(), 0) << "the allocator does not tell its heap in use";

  const std::span<const double> settled = std::span<const double>(heap).subspan(kWarmUp);
  const double early = std::ranges::min(settled.first(kWindow)), late = std::ranges::min(settled.last(kWindow));
  EXPECT_LT((late - early) * 1024, kMostGrowthKiB) << fmt::format(
      "the game holds more after each trip to the level and back: {:.3f} MiB after the warm-up, {:.3f} MiB at the "
      "end; in MiB after each trip: {:.3f}",
      early, late, fmt::join(heap, " "));
}

}  // namespace
}  // namespace game
