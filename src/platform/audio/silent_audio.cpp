#include "platform/audio/silent_audio.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kRememberedSounds = 512;

}  // namespace

// Names are looked up although nothing plays, so that a run without a window reports the missing ones too.
void SilentAudio::Play(std::string_view name, float, float, float) {
  index_.FindSound(name);
  played_.emplace_back(name);
  if (played_.size() > kRememberedSounds) played_.pop_front();
}

void SilentAudio::PlayMusic(std::string_view name) {
  index_.FindMusic(name);
  music_ = name;
}

int SilentAudio::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played_, name));
}

}  // namespace platform
