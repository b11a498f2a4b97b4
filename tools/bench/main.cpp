/*
 * Runs the chosen benchmarks one after another, each scene in a fresh session. A scene's benchmark
 * prepares the player's data, goes to the scene and hands it to Measure, which runs the frames and
 * prints the figures; saving is timed here directly. A Stuck thrown on the way ends the whole run
 * with exit code 1, so the benchmarks after it are not measured.
 */
#include "core/main.h"
#include "bench/measure.h"
#include "bench/timing.h"
#include "bench/windows.h"
#include "board/board.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "player/board_hand.h"
#include "player/command_line.h"
#include "player/late_game.h"
#include "tokens/token.h"

namespace game {
namespace {

// A level that has all 108 cells.
constexpr int kFullLevel = 64;

// Called before the level or the farm opens, so that help and story dialogs do not come up over
// what is measured.
void SkipTheStory() {
  PlayerData().ShowHelp = false;
  PlayerData().FarmDialogs = LateGame().FarmDialogs;
}

void BenchSprites(Session& session) {
  session.GoTo("mainmenu");
  // The menu's own objects go first, so that the figures are those of the swarm.
  SceneRoot()->DestroyChildrenNow();
  Object* swarm = SceneRoot()->AddChild("Swarm")->SetLayer(LayerNamed("UIGlobal"));
  const auto anywhere = [] { return Vec2(RandomFloat(-660, 660), RandomFloat(-360, 360)); };
  for (int count = 0; count < 2000; ++count) {
    Object* sprite = swarm->AddChild("Sprite", anywhere())->SetScale(0.5f);
    sprite->Add<SpriteRenderer>("coin");
    // Going back and forth forever keeps the sprites moving however many frames are measured.
    tween::LocalMove(sprite, {anywhere(), 0}, 3).SetLoops(kForever, Loop::Yoyo);
  }
  Measure(session, "sprites");
}

void BenchMenu(Session& session) {
  session.GoTo("mainmenu");
  Measure(session, "menu");
}

// Every two seconds a row of barrels goes off, each setting off the next.
void BenchBoard(Session& session) {
  session.GoTo("mainmenu");
  SkipTheStory();
  board_hand::StartLevel(session, kFullLevel);
  Board& board = *Board::board;
  // Puts the goals out of reach, so that the explosions do not complete the level while it is
  // measured.
  for (BoardObjective& goal : board.Objectives->Orders) goal.Qtde = 9999;
  Measure(session, "board", [&board] {
    if (FrameCount() % 120 == 0) {
      for (int column = 2; column <= 12; column += 2) {
        // Barrels alternate between rows 6 and 4, starting with row 6 at column 2, and the
        // dynamite in row 5 links each to the next.
        board.BoardTabinColunaLinha(column, column % 4 == 0 ? 4 : 6)
            ->SpawnToken(false, TipoToken::BoardPowerUp_TNTBarrel);
        board.BoardTabinColunaLinha(column, 5)->SpawnToken(false, TipoToken::BoardPowerUp_Dynamite);
      }
    }
    Token* first = board.BoardTokenInColunaLinha(6, 6);
    // Ten frames after the row is laid, the barrel at column 6 is set off. The cell may be empty
    // or hold an ordinary token by then, hence the checks.
    if (FrameCount() % 120 == 10 && first && first->Info.IsOnboardPowerUp()) first->ExplodePowerUp();
  });
}

// Three hundred items of every kind, packed into the view so closely that they overlap.
void BenchFarm(Session& session) {
  session.GoTo("mainmenu");
  SkipTheStory();
  // The items have to be in the save before the farm opens.
  PlayerData().FarmSave.FarmItems = LateGame().FarmSave.FarmItems;
  session.GoTo("farm");
  Farm::instance->CameraZoom->CameraZoomControl(1);
  session.Wait(2);
  // Stops here instead of printing figures for a smaller farm, which could not be compared with
  // other runs.
  if (Farm::instance->FarmItems.size() != 300) throw Stuck("not all items of the farm were placed");
  if (Dialogs::IsThereAnyVisible()) throw Stuck("a dialog covers the farm");
  Measure(session, "farm");
}

// The thread's own time leaves out the wait for the disk.
void BenchSave(Session& session) {
  session.GoTo("mainmenu");
  PlayerData() = LateGame();
  const LogCapture quiet;
  const auto times = timing::SortedTimes(
      100, timing::ThreadMs, [] {}, [] { Main::main->SaveNow(); });
  // With 100 rounds, the 99th percentile is element 99 of the sorted times, which is the slowest
  // save.
  fmt::print(R"({{"Name":"save","CpuMsP50":{:.2f},"CpuMsP99":{:.2f}}})"
             "\n",
             timing::Percentile(times, 50), timing::Percentile(times, 99));
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
  CLI::App arguments("Measures what Vessa's Farm costs in time and memory. It prints one JSON object a line.");
  game::SessionOptions options;
  game::AddSessionOptions(arguments, options);
  std::vector<std::string> only;
  // A misspelt name is refused here; otherwise it would match no benchmark and the run would end
  // quietly with nothing measured.
  arguments.add_option("names", only, "Measure only these")
      ->check(CLI::IsMember({"floor", "window", "sprites", "menu", "board", "farm", "save"}));
  CLI11_PARSE(arguments, argc, argv);
  const auto wanted = [&only](std::string_view name) { return only.empty() || std::ranges::count(only, name) > 0; };

  try {
    if (std::getenv("DISPLAY") == nullptr) {
      platform::LogInfo("Without a display the floor and the real window are left out. xvfb-run provides one.");
    } else {
      if (wanted("floor")) game::BenchFloor();
      if (wanted("window")) game::BenchWindow(options);
    }
    // The first entry is spelled out as a pair because the element type is deduced from it; the
    // braced ones then convert to that type.
    for (const auto& [name, bench] : {std::pair("sprites", &game::BenchSprites),
                                      {"menu", game::BenchMenu},
                                      {"board", game::BenchBoard},
                                      {"farm", game::BenchFarm},
                                      {"save", game::BenchSave}}) {
      if (!wanted(name)) continue;
      // Lives for one round of the loop, so it is gone before the next benchmark's session starts.
      game::Session session(options);
      bench(session);
    }
  } catch (const game::Stuck& stuck) {
    platform::LogError("Stuck: {}", stuck.what());
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  platform::LogError("bench: {}", error.what());
  return 1;
}
