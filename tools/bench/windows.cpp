#include "bench/windows.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "bench/timing.h"
#include "bench/watched_program.h"
#include "core/main.h"
#include "core/order_info.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "player/late_game.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The median of several starts, as the wall clock and as the processor's time.
std::string FirstPicture(std::string_view name) {
  std::vector<double> wall, work;
  for (int start = 0; start < 7; ++start) {
    WatchedProgram program(name);
    program.Await("Showing");
    wall.push_back(program.AgeMs());
    work.push_back(program.CpuMs());
  }
  return fmt::format(R"("FirstPictureMs":{:.0f},"FirstPictureCpuMs":{:.0f})", timing::Median(wall),
                     timing::Median(work));
}

// Seconds for the real game to settle after a new scene or a tap, which a loaded machine may stretch.
constexpr auto kSettle = 5s;
constexpr float kTapSeconds = 2;

// The first order that the open board shows in full.
std::string FirstOrderShown(const Session& session) {
  for (const OrderInfo& order : PlayerData().Orders) {
    std::string button = fmt::format("btOrder{}", order.Order);
    if (const Object* found = session.Find(button); found && session.CanReach(found)) return button;
  }
  throw Stuck("the order board shows no order");
}

Vec2 Reachable(const Session& session, const std::string& path) {
  const Object* found = session.Find(path);
  if (!found || !session.CanReach(found)) throw Stuck(fmt::format("{} cannot be tapped", path));
  return session.PointOf(found);
}

// From the farm, the taps that open the order board, choose an order and play it. The session takes them first, to
// learn where they fall and that they lead to a level.
std::vector<Vec2> TapsToLevel(Session& session) {
  std::vector<Vec2> taps;
  const auto tap = [&](const std::string& path) {
    taps.push_back(Reachable(session, path));
    session.Tap(taps.back());
    session.Wait(kTapSeconds);
  };
  tap("btOrders");
  tap(FirstOrderShown(session));
  tap("FarmOrders/btPlay");
  if (Farm::instance->IsLive()) throw Stuck("the order's level does not begin");
  return taps;
}

}  // namespace

FloorRun RunFloor() {
  WatchedProgram floor("floor");
  FloorRun run{};
  std::istringstream(floor.Await("Frame:")) >> run.FrameMs >> run.FrameCpuMs;
  run.PeakMiB = floor.PeakMiB();
  return run;
}

void BenchFloor() {
  const std::string firstPicture = FirstPicture("floor");
  std::vector<double> peak, wall, work;
  for (int run = 0; run < timing::kRepetitions; ++run) {
    const FloorRun floor = RunFloor();
    wall.push_back(floor.FrameMs);
    work.push_back(floor.FrameCpuMs);
    peak.push_back(floor.PeakMiB);
  }
  fmt::print(R"({{"Name":"floor",{},"PeakMiB":{:.0f},"FrameMs":{:.2f},"FrameCpuMs":{:.2f}}})"
             "\n",
             firstPicture, timing::Median(peak), timing::Median(wall), timing::Median(work));
}

void BenchWindow(const SessionOptions& options) {
  // A session without a window finds the buttons, and writes the save that the real game starts from into a folder of
  // its own, which the session's own saves leave alone.
  Session session({.Seed = options.Seed});
  session.GoTo("mainmenu");
  session.Wait(3);
  const Vec2 play = Reachable(session, "btPlay");
  PlayerData() = LateGame();
  // Its player has read the last line of the story, and has the last order still to fill and the goods for it.
  PlayerData().FarmDialogs.emplace_back("dialog_allquests");
  PlayerData().Orders.back().WasCompleted = false;
  for (const StoreItem& entry : Main::main->StoreItems->ListStoreItem) PlayerData().StorageItem(entry.Name).qtde += 50;
  Main::main->SaveData.FullScreen = false;
  const std::filesystem::path folder = session.DataFolder() / "window";
  if (const Error error = SaveFile(folder / "vessas-farm").Write(Main::main->SaveData)) throw Stuck(*error);
  session.Tap(play);
  session.Await("the farm", [] { return Farm::instance && Farm::instance->IsLive(); });
  session.Wait(static_cast<float>(kSettle.count()));
  const std::vector<Vec2> taps = TapsToLevel(session);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);

  const std::string firstPicture = FirstPicture("vessas-farm");
  WatchedProgram game("vessas-farm");
  const auto tapAt = [&](Vec2 point) {
    game.Operate(fmt::format("mousemove --window $window {:.0f} {:.0f} sleep 0.3 click 1", point.x,
                             static_cast<float>(session.Host().Screen.y) - point.y));
  };
  game.Await("Showing splash");
  game.Operate(
      fmt::format("windowmove $window 0 0 windowsize $window {} {}", session.Host().Screen.x, session.Host().Screen.y));
  game.Await("Showing mainmenu");
  std::this_thread::sleep_for(kSettle);
  const double menu = game.PeakMiB();
  tapAt(play);
  game.Await("Showing farm");
  std::this_thread::sleep_for(kSettle);
  const double farm = game.PeakMiB();
  for (const Vec2 tap : taps) {
    tapAt(tap);
    std::this_thread::sleep_for(std::chrono::duration<float>(kTapSeconds));
  }
  game.Await("Playing a level");
  std::this_thread::sleep_for(kSettle);
  const double level = game.PeakMiB();

  game.Operate("windowunmap --sync $window");
  std::this_thread::sleep_for(1s);
  const double age = game.AgeMs(), work = game.CpuMs();
  std::this_thread::sleep_for(3s);
  fmt::print(R"({{"Name":"window",{},"MenuPeakMiB":{:.0f},"FarmPeakMiB":{:.0f},"LevelPeakMiB":{:.0f},)"
             R"("HiddenCpuPercent":{:.2f}}})"
             "\n",
             firstPicture, menu, farm, level, 100 * (game.CpuMs() - work) / (game.AgeMs() - age));
}

}  // namespace game
