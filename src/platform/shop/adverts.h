#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class AdvertResult { Failed, Skipped, Finished };

// A system's advertising service. This base is that of a system without one: nothing is ever ready.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void Initialize(std::string_view /*gameId*/, bool /*testMode*/) {}
  virtual bool IsReady(std::string_view /*placement*/) const { return false; }
  // What a ready placement holds is a video.
  virtual bool IsVideo(std::string_view /*placement*/) const { return false; }
  // The callback, which may be empty, runs on the game's thread when the video has ended.
  virtual void ShowVideo(std::string_view /*placement*/, std::function<void(AdvertResult)> onEnd) {
    if (onEnd) onEnd(AdvertResult::Failed);
  }
  virtual void ShowBanner(std::string_view /*placement*/) {}
};

}  // namespace platform
