#include "bench/measure.h"

#include <algorithm>

#include "bench/timing.h"
#include "platform/render/offscreen.h"
#include "platform/render/scene_drawer.h"

namespace game {

using namespace timing;

void Measure(Session& session, std::string_view name, const std::function<void()>& stir) {
  constexpr int kFrames = 1200;
  Offscreen* screen = Offscreen::Get();
  if (!screen) throw Stuck("there is no GL to draw with");
  SceneDrawer drawer;
  int drawCalls = 0;

  const auto rasterise = [&] {
    session.Frame();
    screen->Draw(drawer.Draw());
  };
  const auto whole = SortedTimes(kRasterisedFrames, WallMs, stir, rasterise);
  const auto work = SortedTimes(kRasterisedFrames, ProcessMs, stir, rasterise);
  const auto batched = SortedTimes(kFrames, ThreadMs, stir, [&] {
    session.Frame();
    drawCalls = std::max(drawCalls, static_cast<int>(drawer.Draw().DrawCalls()));
  });
  double unseenMs = 0;
  for (const double time : SortedTimes(kFrames, ThreadMs, stir, [&] { session.Frame(); })) unseenMs += time;

  fmt::print(R"({{"Name":"{}","CpuMsP50":{:.3f},"CpuMsP99":{:.3f},"FrameMs":{:.2f},"FrameCpuMs":{:.2f},)"
             R"("DrawCalls":{},"Speedup":{:.0f}}})"
             "\n",
             name, Percentile(batched, 50), Percentile(batched, 99), Percentile(whole, 50), Percentile(work, 50),
             drawCalls, kFrames * 1000.0 / 60 / unseenMs);
}

}  // namespace game
