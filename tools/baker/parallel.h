#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace baker {

// Calls `job` with each index below `count`, on all cores. Jobs that throw do not stop the others: their messages are
// thrown together at the end, so that one run shows every broken file.
template <class Job>
void InParallel(std::size_t count, Job job) {
  std::atomic<std::size_t> next = 0;
  std::mutex guard;
  std::string failures;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(guard);
        failures += (failures.empty() ? "" : "\n") + std::string(error.what());
      }
    }
  };
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  workers.clear();
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace baker
