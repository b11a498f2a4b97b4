/*
 * Starts a timeline's sound on request, and cuts it off on the first update that finds sound
 * muted.
 */
#include "core/time_line_audio_source.h"

#include "core/animation_utils.h"
#include "core/main.h"
#include "platform/audio/audio.h"

namespace game {
namespace {

bool Muted() { return !Main::main->SaveData.SFX || !AnimationUtils::CanPlaySound; }

}  // namespace

void TimeLineAudioSource::Play() {
  if (Muted()) return;
  PlaySound(sound_);
  started_ = true;
}

void TimeLineAudioSource::OnUpdate() {
  // The exchange clears the flag, so one start leads to at most one Stop.
  if (Muted() && std::exchange(started_, false)) CurrentHost().Sound().Stop(sound_);
}

}  // namespace game
