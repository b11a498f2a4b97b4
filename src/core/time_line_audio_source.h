#pragma once

#include <string>
#include <utility>

#include "core/prelude.h"

namespace game {

// The sound of a timeline. It is silent while sound effects are off or a story line is open.
class TimeLineAudioSource : public Component {
 public:
  explicit TimeLineAudioSource(std::string sound) : sound_(std::move(sound)) {}

  // For the timeline's event.
  void Play();

  void OnUpdate() override;

 private:
  std::string sound_;
  bool started_ = false;
};

}  // namespace game
