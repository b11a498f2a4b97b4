#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "platform/render/offscreen.h"
#include "platform/render/scene_drawer.h"

namespace game {
namespace {

constexpr int kFrames = 1200;
constexpr int kRasterisedFrames = 120;

// This thread's own time, which other work on the machine does not add to.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<double> SortedTimes(int frames, double (*clock)(), const std::function<void()>& stir,
                                const std::function<void()>& frame) {
  std::vector<double> times;
  for (int index = 0; index < frames; ++index) {
    stir();
    const double start = clock();
    frame();
    times.push_back(clock() - start);
  }
  std::ranges::sort(times);
  return times;
}

double Percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted[sorted.size() * percent / 100];
}

}  // namespace

void Measure(Session& session, std::string_view name, const std::function<void()>& stir) {
  Offscreen* screen = Offscreen::Get();
  if (!screen) throw Stuck("there is no GL to draw with");
  SceneDrawer drawer;
  int drawCalls = 0;

  const auto whole = SortedTimes(kRasterisedFrames, WallMs, stir, [&] {
    session.Frame();
    screen->Draw(drawer.Draw());
  });
  const auto batched = SortedTimes(kFrames, CpuMs, stir, [&] {
    session.Frame();
    drawCalls = std::max(drawCalls, static_cast<int>(drawer.Draw().DrawCalls()));
  });
  double unseenMs = 0;
  for (const double time : SortedTimes(kFrames, CpuMs, stir, [&] { session.Frame(); })) unseenMs += time;

  fmt::print(
      "{{\"Name\":\"{}\",\"CpuMsP50\":{:.3f},\"CpuMsP99\":{:.3f},\"FrameMs\":{:.2f},\"DrawCalls\":{},\"Speedup\":{:.0f}"
      "}}\n",
      name, Percentile(batched, 50), Percentile(batched, 99), Percentile(whole, 50), drawCalls,
      kFrames * 1000.0 / 60 / unseenMs);
}

}  // namespace game
