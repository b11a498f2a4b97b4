#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace game::timing {

inline constexpr int kRasterisedFrames = 120;
// Rounds done before each measurement and not counted. The rounds just after a change of kind run from cold caches:
// after rasterising in software, the first twenty frames of batching alone take up to four times as long.
inline constexpr int kWarmUpRounds = 30;
// Each figure is the median of this many measurements, so that a spell of other work on the machine does not decide it.
inline constexpr int kRepetitions = 3;

inline double Ms(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double WallMs() { return Ms(CLOCK_MONOTONIC); }
// Other work on the machine adds to neither of these. The second includes the threads of a GL that runs in software.
inline double ThreadMs() { return Ms(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

// What `work` takes in each round, after warming up. `before` is not counted.
inline std::vector<double> SortedTimes(int rounds, double (*clock)(), const std::function<void()>& before,
                                       const std::function<void()>& work) {
  for (int round = 0; round < kWarmUpRounds; ++round) {
    before();
    work();
  }
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    before();
    const double start = clock();
    work();
    times.push_back(clock() - start);
  }
  std::ranges::sort(times);
  return times;
}

inline double Percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted[sorted.size() * percent / 100];
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return Percentile(values, 50);
}

}  // namespace game::timing
