#pragma once

#include <functional>
#include <vector>

#include "platform/scene/action.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace platform {

struct Key {
  float Time;
  float Value;
  // How the value gets here from the key before.
  Ease Curve = Ease::InOutSine;
};

// Values over time, written as keyframes, with events on the way. An Animator or a Timeline plays it.
//
//   Clip(1.2f).Looping().Track(head, Clip::Angle, {{0, 0}, {0.6f, -8}, {1.2f, 0}})
class Clip {
 public:
  // X and Y are the anchored position. Alpha is that of the object's canvas group, or else of its graphic.
  enum Channel { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Active };

  explicit Clip(float seconds = 0) : length_(seconds) {}

  Clip& Looping();
  // The keys are in order of time. Before the first and after the last, the value is theirs.
  Clip& Track(Object* object, Channel channel, std::vector<Key> keys);
  Clip& At(float time, const Tracked* owner, std::function<void()> event);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  // Moves every value a share of the way to where it is at that time.
  void Show(float time, float share = 1) const;
  // Moves a time on, shows it and raises the events on the way. It tells whether the clip's end has been reached.
  bool Advance(float& time, float seconds, float share = 1) const;

 private:
  struct Curve {
    Ref<Object> Target;
    Channel Of;
    std::vector<Key> Keys;
  };
  struct Cue {
    float Time;
    Event<> Run;
  };

  float length_;
  bool loops_ = false;
  std::vector<Curve> curves_;
  std::vector<Cue> cues_;
};

}  // namespace platform
