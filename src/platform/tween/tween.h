#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/action.h"
#include "platform/tween/ease.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Object;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

namespace detail {
struct TweenState;
void StepTweens();
}  // namespace detail

// A handle to a value changing over game time. A tween goes on while its target is inactive, reads its start value
// when its delay ends, eases out-quad unless told otherwise, and is dropped when its target is destroyed or goes back
// to a pool. An empty or stale handle is harmless.
//
//   tween::Scale(Owner(), 1.1f, 0.25f).SetEase(Ease::OutBounce).OnComplete({this, &CoinBonus::MoveToInterface});
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Plays `count` times in all; with Yoyo every second one runs backwards.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  // The end value is added to the start value.
  Tween SetRelative() const;
  // Ignores the time scale.
  Tween SetRealTime() const;
  // Runs when the delay has ended.
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  void Kill() const;
  // Jumps to the end and runs the completion. One that loops for ever is just killed.
  void Complete() const;

 private:
  std::weak_ptr<detail::TweenState> state_;
};

// The first argument is the tween's target, by which Kill, Complete and IsTweening know it: the object for whatever
// changes its place, the graphic or the group for a fade. A null target gives an empty handle.
namespace tween {

Tween Move(Object* object, Vec3 worldPosition, float seconds);
Tween MoveX(Object* object, float worldX, float seconds);
Tween MoveY(Object* object, float worldY, float seconds);
Tween LocalMove(Object* object, Vec3 position, float seconds);
Tween LocalMoveX(Object* object, float x, float seconds);
Tween LocalMoveY(Object* object, float y, float seconds);
Tween AnchoredMove(Object* object, Vec2 position, float seconds);
Tween AnchoredMoveX(Object* object, float x, float seconds);
Tween AnchoredMoveY(Object* object, float y, float seconds);
Tween Scale(Object* object, Vec3 scale, float seconds);
Tween Scale(Object* object, float scale, float seconds);
// To local angles as they are written, so 720 is two turns.
Tween Rotate(Object* object, Vec3 angles, float seconds);
// From where it is through the world points, along a Catmull-Rom curve and evenly by distance.
Tween Path(Object* object, std::vector<Vec3> points, float seconds);
// Swings `vibrato` times a second by up to `strength` on each axis, fades out, and ends where it began.
Tween ShakePosition(Object* object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Object* object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeScale(Object* object, Vec3 strength, float seconds, int vibrato = 10);

Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Tint(Graphic* graphic, Color color, float seconds);

Tween Value(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
// The same for a field of the target.
Tween Value(const Tracked* target, float* field, float to, float seconds);

// Runs the action after a while, regardless of the time scale and of whether its owner is active. It has no target:
// only its handle can kill it.
Tween DelayedCall(float realSeconds, Action action);
// The same in game time.
Tween After(float gameSeconds, Action action);

void Kill(const Tracked* target);
// Ends every tween of the target as Tween::Complete does.
void Complete(const Tracked* target);
// Delayed ones count too.
bool IsTweening(const Tracked* target);

}  // namespace tween
}  // namespace platform
