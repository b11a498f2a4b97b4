/*
 * Computes how far each letter is moved, scaled and faded at a moment of an animation. Play picks
 * a function from the table, notes the game time and attaches itself to the Text beside it, whose
 * Draw then calls PoseOf for each glyph. The functions depend on the letter's own time alone,
 * which is negative until its turn comes.
 */
#include "platform/text/text_animation.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"

namespace platform {
namespace {

using Pose = TextAnimation::Pose;

constexpr float kLetterSeconds = 0.35f;
constexpr float kLongestStagger = 0.6f;

float Progress(float seconds) { return Clamp01(seconds / kLetterSeconds); }

// From 0 to 1 by way of a little too far.
float Overshoot(float progress) {
  // Progress 0 gives 1 + (2.2 - 3.2) = 0, 0.5 gives 1.15, and 1 gives exactly 1.
  const float left = progress - 1;
  return 1 + left * left * (3.2f * left + 2.2f);
}

// Negative time counts as zero, so the bobbing sets in from rest.
float Bob(float seconds) { return 0.05f * std::sin(std::max(seconds, 0.0f) * 4); }

constexpr std::pair<std::string_view, Pose (*)(float)> kAnimations[] = {
    {"PopIn",
     [](float seconds) {
       return Pose{Bob(seconds - kLetterSeconds), Overshoot(Progress(seconds)), 1};
     }},
    {"DropIn",
     [](float seconds) {
       return Pose{1.5f * (1 - Overshoot(Progress(seconds))) + Bob(seconds - kLetterSeconds), 1, Progress(2 * seconds)};
     }},
    {"Wave",
     [](float seconds) {
       return Pose{2 * Bob(seconds), 1, 1};
     }},
    {"PopOut",
     [](float seconds) {
       // Played backwards, the overshoot makes a letter swell to about 1.15 before it vanishes.
       return Pose{0, Overshoot(1 - Progress(seconds)), 1};
     }},
    {"FadeOut",
     [](float seconds) {
       return Pose{0.5f * Progress(seconds), 1, 1 - Progress(seconds)};
     }},
};

}  // namespace

void TextAnimation::Play(std::string_view name) {
  const auto* found = std::ranges::find(kAnimations, name, [](const auto& animation) { return animation.first; });
  if (found == std::end(kAnimations)) {
    LogError("There is no text animation named \"{}\"", name);
    return;
  }
  pose_ = found->second;
  startTime_ = GameTime();
  if (Text* text = Owner()->Get<Text>()) text->animation_ = this;
}

void TextAnimation::Play(int index) {
  if (index >= 0 && index < std::ssize(Animations)) {
    Play(Animations[index]);
  } else {
    LogError("{} has no text animation {}", Owner()->Name, index);
  }
}

Pose TextAnimation::PoseOf(int character, int characterCount) const {
  if (pose_ == nullptr) return {};
  // Ten letters start 0.05 seconds apart, sixty only 0.01, so the last one starts within 0.6
  // seconds.
  const float stagger = std::min(0.05f, kLongestStagger / static_cast<float>(characterCount));
  return pose_(static_cast<float>(GameTime() - startTime_) - stagger * static_cast<float>(character));
}

}  // namespace platform
