#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

// Animates, letter by letter, the Text on its object. The animations are:
//   "PopIn", "DropIn"     the letters arrive one after another, within a second, and then bob gently
//   "Wave"                they bob
//   "PopOut", "FadeOut"   they leave one after another, within a second, and stay away
class TextAnimation : public Component {
 public:
  explicit TextAnimation(std::vector<std::string> animations = {"PopIn", "PopOut"})
      : Animations(std::move(animations)) {}

  // What Play's numbers stand for.
  std::vector<std::string> Animations;

  // Starts an animation in place of the one that is playing. An unknown one is logged.
  void Play(std::string_view name);
  void Play(int index);
  // Shows the text plainly again.
  void Stop() { pose_ = nullptr; }

  // How a letter differs from its plain self. The lift is in ems.
  struct Pose {
    float Lift = 0;
    float Scale = 1;
    float Alpha = 1;
  };
  Pose PoseOf(int character, int characterCount) const;

 private:
  Pose (*pose_)(float seconds) = nullptr;
  double startTime_ = 0;
};

}  // namespace platform
