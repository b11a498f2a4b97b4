#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace platform {
class Timeline;
}

namespace game {

// Gives an animated object some variety, and offers what its animations' events call.
class AnimationUtils : public Component {
 public:
  // Off while a story line is open.
  inline static bool& CanPlaySound = PerRun<bool>(true);

  Ref<Animator> Animation;
  // It hides half of the times that it is enabled, and always while the required object is off.
  bool RandomInvisible = false;
  Ref<Object> RequiresGameObject;
  // Its parameter "Random" is drawn anew every second.
  Ref<Animator> AnimatorRandomTime;
  // It begins at a random time.
  Ref<Timeline> PlayableDirectorRandomTime;
  std::vector<Ref<Animator>> Animators;

  static void PlaySound(std::string_view name);
  void ChangeAnimation(std::string_view name);
  // Takes "object name;trigger".
  void AnimatorTrigger(std::string_view text);
  void Disable();

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void DrawRandomParameter();

  float tickCount_ = 0;
};

}  // namespace game
