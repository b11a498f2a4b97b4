#include "bench/windows.h"

#include <cstdlib>
#include <sstream>
#include <thread>

#include "bench/timing.h"
#include "bench/watched_program.h"
#include "core/main.h"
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
  std::ranges::sort(wall);
  std::ranges::sort(work);
  return fmt::format(R"("FirstPictureMs":{:.0f},"FirstPictureCpuMs":{:.0f})", timing::Percentile(wall, 50),
                     timing::Percentile(work, 50));
}

}  // namespace

void BenchFloor() {
  const std::string firstPicture = FirstPicture("floor");
  WatchedProgram floor("floor");
  double wall = 0, work = 0;
  std::istringstream(floor.Await("Frame:")) >> wall >> work;
  fmt::print(R"({{"Name":"floor",{},"PeakMiB":{:.0f},"FrameMs":{:.2f},"FrameCpuMs":{:.2f}}})"
             "\n",
             firstPicture, floor.PeakMiB(), wall, work);
}

void BenchWindow(const SessionOptions& options) {
  // A session without a window finds the button, and writes the save that the real game starts from.
  Session session({.Seed = options.Seed});
  session.GoTo("mainmenu");
  session.Wait(3);
  const Vec2 play = session.PointOf(session.Find("btPlay"));
  PlayerData() = LateGame();
  Main::main->SaveData.FullScreen = false;
  if (const Error error = SaveFile(session.DataFolder() / "vessas-farm").Write(Main::main->SaveData))
    throw Stuck(*error);
  setenv("XDG_DATA_HOME", session.DataFolder().c_str(), 1);

  const std::string firstPicture = FirstPicture("vessas-farm");
  WatchedProgram game("vessas-farm");
  game.Await("Showing splash");
  game.Operate(
      fmt::format("windowmove $window 0 0 windowsize $window {} {}", session.Host().Screen.x, session.Host().Screen.y));
  game.Await("Showing mainmenu");
  std::this_thread::sleep_for(5s);
  const double menu = game.PeakMiB();
  game.Operate(fmt::format("mousemove --window $window {:.0f} {:.0f} sleep 0.3 click 1", play.x,
                           static_cast<float>(session.Host().Screen.y) - play.y));
  game.Await("Showing farm");
  std::this_thread::sleep_for(5s);
  const double farm = game.PeakMiB();

  game.Operate("windowunmap --sync $window");
  std::this_thread::sleep_for(1s);
  const double age = game.AgeMs(), work = game.CpuMs();
  std::this_thread::sleep_for(3s);
  fmt::print(R"({{"Name":"window",{},"MenuPeakMiB":{:.0f},"FarmPeakMiB":{:.0f},"HiddenCpuPercent":{:.2f}}})"
             "\n",
             firstPicture, menu, farm, 100 * (game.CpuMs() - work) / (game.AgeMs() - age));
}

}  // namespace game
