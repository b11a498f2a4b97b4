#pragma once

#include <utility>

#include "platform/animation/clip.h"

namespace platform {

// Plays one clip, from any time.
class Timeline : public Component {
 public:
  explicit Timeline(Clip clip = Clip(), bool playOnEnable = false)
      : Motion(std::move(clip)), PlayOnEnable(playOnEnable) {}

  Clip Motion;
  bool PlayOnEnable;
  float Time = 0;
  // Raised when a clip that does not loop has reached its end.
  Event<> OnFinished;

  float Duration() const { return Motion.Length(); }
  bool IsPlaying() const { return playing_; }
  // Goes on from Time, or starts again if that is the end.
  void Play();
  // Stops, and puts Time back to 0.
  void Stop();

  void OnEnable() override;
  void OnAnimate() override;

 private:
  bool playing_ = false;
};

}  // namespace platform
