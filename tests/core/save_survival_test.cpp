/*
 * Tests that a save survives a process killed at a random moment and a disk without room, using
 * POSIX processes, pipes and limits. For the kills, a forked copy saves in a loop and reports
 * through a pipe, while the parent kills it and compares the last report with what is on disk.
 * Both tests start from a rich late game that SetUp has already saved, so there is a good file to
 * lose.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/main.h"
#include "platform/storage/files.h"
#include "player/late_game.h"
#include "player/session.h"

namespace game {
namespace {

// Saves with ever more gold, and reports each amount that has been saved.
[[noreturn]] void SaveUntilKilled(int report) {
  const LogCapture quiet;
  for (;;) {
    const int gold = ++PlayerData().Gold;
    Main::main->SaveNow();
    // Reported only after SaveNow has returned, so a number in the pipe stands for a finished
    // save. _exit ends the copy without running the destructors of the session it shares with its
    // parent.
    if (write(report, &gold, sizeof gold) != sizeof gold) _exit(1);
  }
}

// Kills a copy of this game in the midst of saving, and returns the gold of its last finished save.
int KillWhileSaving(std::chrono::microseconds delay) {
  int ends[2];
  if (pipe(ends) != 0) throw Stuck("no pipe");
  const pid_t copy = fork();
  if (copy < 0) throw Stuck("no process");
  if (copy == 0) SaveUntilKilled(ends[1]);
  // The parent has to give up its own writing end, or the reads below would never see the end of
  // the pipe and the last loop would hang.
  close(ends[1]);
  int gold = -1;
  const auto next = [&] { return read(ends[0], &gold, sizeof gold) == sizeof gold; };
  // Waits for the first report, so that the delay counts from a copy that is already saving.
  next();
  std::this_thread::sleep_for(delay);
  kill(copy, SIGKILL);
  waitpid(copy, nullptr, 0);
  while (next()) continue;
  close(ends[0]);
  return gold;
}

class SaveSurvival : public testing::Test {
 protected:
  void SetUp() override {
    session.GoTo("mainmenu");
    PlayerData() = LateGame();
    Main::main->SaveNow();
  }

  // What the next start would load.
  std::optional<PlayerSaveData> Stored() const {
    SaveData record;
    if (!SaveFile(Main::main->SaveFolder).Read(record)) return std::nullopt;
    return record.player.SaveData;
  }

  int Leftovers() const {
    return std::ranges::count(ListFiles(Main::main->SaveFolder), ".tmp", &std::filesystem::path::extension);
  }

  Session session;
};

// FARM_KILLS=1000 gives the full run.
TEST_F(SaveSurvival, AKillLosesAtMostTheSaveUnderWay) {
  const char* const asked = std::getenv("FARM_KILLS");
  std::mt19937 random(1);
  for (int kills = asked ? std::atoi(asked) : 25; kills > 0; --kills) {
    const int finished = KillWhileSaving(std::chrono::microseconds(random() % 20'000));
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->Gold == finished || stored->Gold == finished + 1) << stored->Gold << " after " << finished;
    ASSERT_EQ(stored->FarmSave.FarmItems.size(), 300u);
    ASSERT_LE(Leftovers(), 1) << "unfinished files pile up";
    // The copy counted in its own memory, so the parent catches up here. If 8 is stored, the next
    // copy begins with 9.
    PlayerData().Gold = stored->Gold;
  }
}

TEST_F(SaveSurvival, AFullDiskKeepsTheLastSaveAndTheGameSavesAgainOnceThereIsRoom) {
  rlimit roomy{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &roomy), 0);
  PlayerData().Gold = 77;
  for (const rlim_t room : {0, 1, 4096}) {
    const LogCapture log;
    // Only the soft limit is lowered; the hard one stays, so that the old limit can be put back
    // without privileges.
    const rlimit full{room, roomy.rlim_max};
    // By default SIGXFSZ would end the process at the limit. Ignored, it lets the write fail with
    // an error that the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Main::main->SaveNow();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(log.Contains("Error Saving Game")) << room;
    // The 77 is only in memory so far; the disk must still hold the 0 that SetUp saved.
    EXPECT_EQ(Stored().value().Gold, 0) << room;
    EXPECT_EQ(Leftovers(), 0) << room;
  }
  Main::main->SaveNow();
  EXPECT_EQ(Stored().value().Gold, 77);
}

}  // namespace
}  // namespace game
