/*
 * Holds keyed curves for the properties of objects, and cues that run at set times. Show writes
 * the pose of one moment, in full or blended with what the objects have now. Advance moves the
 * caller's clock, shows the new pose and then runs the cues passed on the way. The clock belongs
 * to the caller, so both leave the clip itself unchanged.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <utility>

#include "platform/render/graphic.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// How far one moment has gone between two keys, by their curve. The curves of a clip often have their keys at the same
// times, so the last answer is kept for the next curve of the same moment.
class Progress {
 public:
  explicit Progress(float time) : time_(time) {}
  float Time() const { return time_; }
  float Between(const Key& last, const Key& next) {
    if (!known_ || last.Time != from_ || next.Time != to_ || next.Curve != curve_) {
      known_ = true;
      from_ = last.Time;
      to_ = next.Time;
      curve_ = next.Curve;
      // The span is never zero: ValueAt asks with the last key at or before the moment and the
      // next one strictly after it.
      eased_ = Eased(curve_, (time_ - from_) / (to_ - from_));
    }
    return eased_;
  }

 private:
  float time_;
  bool known_ = false;
  float from_ = 0, to_ = 0;
  Ease curve_ = Ease::Linear;
  float eased_ = 0;
};

// Clips have a few keys each, which a search from the front passes quicker than a bisection would.
float ValueAt(const std::vector<Key>& keys, Progress& progress) {
  const float time = progress.Time();
  // Finds the first key strictly later than the moment, so of two keys at the same time the second
  // wins once that time is reached. Before the first key and after the last, the end value holds.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return time < key.Time; });
  if (next == keys.begin()) return next->Value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.Value;
  return glm::mix(last.Value, next->Value, progress.Between(last, *next));
}

float& AlphaOf(Object* object) {
  auto* group = object->Get<CanvasGroup>();
  auto* graphic = object->Get<Graphic>();
  // A CanvasGroup takes precedence over the graphic's own alpha. An object with neither is given a
  // group, even when the alpha is only being read.
  if (!group && graphic) return graphic->Color.a;
  return (group ? group : object->Add<CanvasGroup>())->Alpha;
}

float Read(Object* object, Clip::Channel channel) {
  switch (channel) {
    case Clip::X: return object->AnchoredPosition().x;
    case Clip::Y: return object->AnchoredPosition().y;
    case Clip::Angle: return object->Rotation().z;
    case Clip::Scale:
    case Clip::ScaleX: return object->Scale().x;
    case Clip::ScaleY: return object->Scale().y;
    case Clip::Alpha: return AlphaOf(object);
    case Clip::Active: return object->ActiveSelf() ? 1 : 0;
  }
  return 0;
}

void Write(Object* object, Clip::Channel channel, float value) {
  switch (channel) {
    case Clip::X: object->SetAnchoredPosition({value, object->AnchoredPosition().y}); break;
    case Clip::Y: object->SetAnchoredPosition({object->AnchoredPosition().x, value}); break;
    case Clip::Angle: object->SetAngle(value); break;
    case Clip::Scale: object->SetScale({value, value, 1}); break;
    case Clip::ScaleX: object->SetScale({value, object->Scale().y, 1}); break;
    case Clip::ScaleY: object->SetScale({object->Scale().x, value, 1}); break;
    case Clip::Alpha: AlphaOf(object) = value; break;
    // In a blend the switch starts from its present 0 or 1, so it flips on once the share reaches
    // 0.5, and off once it passes 0.5.
    case Clip::Active: object->SetActive(value >= 0.5f); break;
  }
}

}  // namespace

Clip& Clip::Looping() {
  loops_ = true;
  return *this;
}

Clip& Clip::Track(Object* object, Channel channel, std::vector<Key> keys) {
  // A switch holds its value until the next key.
  if (channel == Active) {
    // Doubles each key after the first with the value before it: (0, 1), (2, 0) becomes (0, 1),
    // (2, 1), (2, 0), a step rather than a slope. Going from the back keeps the indexes still to
    // be visited valid.
    for (std::size_t index = keys.size(); index-- > 1;) {
      keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), {keys[index].Time, keys[index - 1].Value});
    }
  }
  // ValueAt relies on there being at least one key, so an empty track is dropped.
  if (!keys.empty()) curves_.push_back({object, channel, std::move(keys)});
  return *this;
}

Clip& Clip::At(float time, const Tracked* owner, std::function<void()> event) {
  cues_.push_back({time, {}});
  cues_.back().Run.Add(owner, std::move(event));
  return *this;
}

void Clip::Show(float time, float share) const {
  Progress progress(time);
  for (const Curve& curve : curves_) {
    Object* object = curve.Target;
    if (!object) continue;
    const float value = ValueAt(curve.Keys, progress);
    Write(object, curve.Of, share >= 1 ? value : glm::mix(Read(object, curve.Of), value, share));
  }
}

bool Clip::Advance(float& time, float seconds, float share) const {
  const float from = time;
  const float to = from + seconds;
  const bool ended = to >= length_;
  // A loop of length 2 at 1.9 that moves on by 0.3 wraps to 0.2. A clip that does not loop stops
  // at its length, and the length test keeps fmod from dividing by zero.
  const float now = !ended ? to : loops_ && length_ > 0 ? std::fmod(to, length_) : length_;
  // Set before the cues run, because a cue may call Animator::Play, which sets this same variable
  // for the new state.
  time = now;
  Show(now, share);
  // A finished clip still shows its last pose, but its final cues must not run again each frame.
  if (!loops_ && from >= length_) return true;
  for (const Cue& cue : cues_) {
    // A step includes its start and leaves out its end, so a cue on the border runs once, in the
    // next step. At the end of the clip the border is included. In the loop above, cues at 1.95, 2
    // and 0.1 run now, and one at 0.2 waits.
    if ((cue.Time >= from && (cue.Time < to || ended)) || (ended && loops_ && cue.Time < now)) cue.Run();
  }
  return ended;
}

}  // namespace platform
