/*
 * Hands over the queued events whole, leaving the queue empty, and derives the wall clock from the
 * run's own time, so that it moves only as that does.
 */
#include "platform/host/simulated_host.h"

#include <utility>

#include "platform/base/assets.h"
#include "platform/scene/time.h"

namespace platform {

SimulatedHost::SimulatedHost() : Client(MakeHttpClient()), Secrets(std::make_shared<MemoryCredentialStore>()) {
  Info.StreamingAssetsFolder = (AssetFolder() / "streaming").string();
}

std::vector<InputEvent> SimulatedHost::TakeInput() { return std::exchange(events_, {}); }

std::int64_t SimulatedHost::LocalMicroseconds() const {
  // A RealTime() of 1.5 puts the clock 1,500,000 microseconds after the start.
  return StartMicroseconds + static_cast<std::int64_t>(RealTime() * 1e6);
}

}  // namespace platform
