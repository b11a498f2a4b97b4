/*
 * Measures a scene in several ways and prints the medians as one line of JSON. Each run times
 * whole frames with rasterising, by the wall clock and by processor time, then frames that are
 * only batched, then frames that are not drawn at all. The runs share one session and one drawer,
 * so the scene plays on from one pass to the next.
 */
#include "bench/measure.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "bench/timing.h"
#include "bench/windows.h"
#include "platform/render/offscreen.h"
#include "platform/render/scene_drawer.h"

namespace game {

using namespace timing;

namespace {

struct Figures {
  double CpuMsP50 = 0;
  double CpuMsP99 = 0;
  double FrameMs = 0;
  double FrameCpuMs = 0;
  double Speedup = 0;
  // The floor's frame, measured just before this scene's, and the scene's frame in floors.
  double FloorFrameMs = 0;
  // Stays 0 without a display, as does the floor's own frame, and both are then left out of the
  // output.
  double FrameMsOverFloor = 0;
  int DrawCalls = 0;
};

Figures MeasureOnce(Session& session, Offscreen& screen, SceneDrawer& drawer, const std::function<void()>& stir) {
  constexpr int kFrames = 1200;
  Figures figures;
  // The machine's speed drifts over a minute, so the scene is held against a floor of the same moment.
  if (std::getenv("DISPLAY") != nullptr) figures.FloorFrameMs = RunFloor().FrameMs;
  const auto rasterise = [&] {
    session.Frame();
    screen.Draw(drawer.Draw());
  };
  // A pass reads a single clock, so wall time and processor time come from separate batches of
  // frames.
  figures.FrameMs = Percentile(SortedTimes(kRasterisedFrames, WallMs, stir, rasterise), 50);
  figures.FrameCpuMs = Percentile(SortedTimes(kRasterisedFrames, ProcessMs, stir, rasterise), 50);
  if (figures.FloorFrameMs > 0) figures.FrameMsOverFloor = figures.FrameMs / figures.FloorFrameMs;
  const auto batched = SortedTimes(kFrames, ThreadMs, stir, [&] {
    session.Frame();
    // Keeps the busiest frame's count, warm-up frames included, since they run the same function.
    figures.DrawCalls = std::max(figures.DrawCalls, static_cast<int>(drawer.Draw().DrawCalls()));
  });
  figures.CpuMsP50 = Percentile(batched, 50);
  figures.CpuMsP99 = Percentile(batched, 99);
  double unseenMs = 0;
  for (const double time : SortedTimes(kFrames, ThreadMs, stir, [&] { session.Frame(); })) unseenMs += time;
  // 1200 frames at 60 a second are 20,000 ms of play; if computing them takes 400 ms, the speedup
  // is 50.
  figures.Speedup = kFrames * 1000.0 / 60 / unseenMs;
  return figures;
}

}  // namespace

void Measure(Session& session, std::string_view name, const std::function<void()>& stir) {
  Offscreen* screen = Offscreen::Get();
  if (!screen) throw Stuck("there is no GL to draw with");
  SceneDrawer drawer;
  std::array<Figures, kRepetitions> runs;
  for (Figures& run : runs) run = MeasureOnce(session, *screen, drawer, stir);
  // Takes each figure's median on its own, so the figures of one line may come from different
  // runs. The printed ratio is thus the median of the ratios, not the ratio of the printed
  // medians.
  const auto median = [&runs](double Figures::*figure) {
    std::vector<double> values(runs.size());
    std::ranges::transform(runs, values.begin(), [figure](const Figures& run) { return run.*figure; });
    return Median(std::move(values));
  };
  const std::string floor = runs.front().FloorFrameMs > 0
                                ? fmt::format(R"(,"FloorFrameMs":{:.2f},"FrameMsOverFloor":{:.2f})",
                                              median(&Figures::FloorFrameMs), median(&Figures::FrameMsOverFloor))
                                : "";
  fmt::print(R"({{"Name":"{}","CpuMsP50":{:.3f},"CpuMsP99":{:.3f},"FrameMs":{:.2f},"FrameCpuMs":{:.2f},)"
             R"("DrawCalls":{},"Speedup":{:.0f}{}}})"
             "\n",
             name, median(&Figures::CpuMsP50), median(&Figures::CpuMsP99), median(&Figures::FrameMs),
             median(&Figures::FrameCpuMs), std::ranges::max(runs, {}, &Figures::DrawCalls).DrawCalls,
             median(&Figures::Speedup), floor);
}

}  // namespace game
