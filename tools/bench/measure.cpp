#include "bench/measure.h"

#include <algorithm>
#include <array>

#include "bench/timing.h"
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
  int DrawCalls = 0;
};

Figures MeasureOnce(Session& session, Offscreen& screen, SceneDrawer& drawer, const std::function<void()>& stir) {
  constexpr int kFrames = 1200;
  Figures figures;
  const auto rasterise = [&] {
    session.Frame();
    screen.Draw(drawer.Draw());
  };
  figures.FrameMs = Percentile(SortedTimes(kRasterisedFrames, WallMs, stir, rasterise), 50);
  figures.FrameCpuMs = Percentile(SortedTimes(kRasterisedFrames, ProcessMs, stir, rasterise), 50);
  const auto batched = SortedTimes(kFrames, ThreadMs, stir, [&] {
    session.Frame();
    figures.DrawCalls = std::max(figures.DrawCalls, static_cast<int>(drawer.Draw().DrawCalls()));
  });
  figures.CpuMsP50 = Percentile(batched, 50);
  figures.CpuMsP99 = Percentile(batched, 99);
  double unseenMs = 0;
  for (const double time : SortedTimes(kFrames, ThreadMs, stir, [&] { session.Frame(); })) unseenMs += time;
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
  const auto median = [&runs](double Figures::*figure) {
    std::vector<double> values(runs.size());
    std::ranges::transform(runs, values.begin(), [figure](const Figures& run) { return run.*figure; });
    return Median(std::move(values));
  };
  fmt::print(R"({{"Name":"{}","CpuMsP50":{:.3f},"CpuMsP99":{:.3f},"FrameMs":{:.2f},"FrameCpuMs":{:.2f},)"
             R"("DrawCalls":{},"Speedup":{:.0f}}})"
             "\n",
             name, median(&Figures::CpuMsP50), median(&Figures::CpuMsP99), median(&Figures::FrameMs),
             median(&Figures::FrameCpuMs), std::ranges::max(runs, {}, &Figures::DrawCalls).DrawCalls,
             median(&Figures::Speedup));
}

}  // namespace game
