/*
 * Plays sounds on a fixed set of OpenAL sources, with one decoded buffer for each file kept until
 * the end. Play either starts a sound or parks it in waiting_, and Update moves time_ on and sends
 * the waiting sounds through Play again until their delay has run out.
 */
#include "platform/audio/voices.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "platform/audio/ogg_reader.h"

namespace platform {
namespace {

// Copies of a sound that start closer together than this would only be heard as one that is too loud.
constexpr double kSameMomentSeconds = 0.025;
constexpr float kLongestSoundSeconds = 60;

}  // namespace

bool Voices::Voice::IsBusy() const {
  ALint state = AL_STOPPED;
  alGetSourcei(Source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

Voices::Voices() {
  for (Voice& voice : voices_) alGenSources(1, &voice.Source);
}

Voices::~Voices() {
  // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.Source);
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Voices::Play(Sound sound) {
  sound.Volume = std::clamp(sound.Volume, 0.0f, 1.0f);
  sound.Pitch = std::clamp(sound.Pitch, 0.1f, 4.0f);
  if (sound.DelaySeconds > 0) {
    waiting_.push_back(std::move(sound));
  } else {
    Start(sound);
  }
}

void Voices::Stop(std::string_view name) {
  std::erase_if(waiting_, [&](const Sound& sound) { return sound.Name == name; });
  for (const Voice& voice : voices_) {
    if (voice.Playing.Name == name) alSourceStop(voice.Source);
  }
}

void Voices::SetVolume(float volume) {
  if (std::exchange(volume_, volume) == volume) return;
  for (const Voice& voice : voices_) alSourcef(voice.Source, AL_GAIN, voice.Playing.Volume * volume_);
}

void Voices::Update(float seconds) {
  time_ += seconds;
  // The list is taken away first, as Play puts sounds that must wait longer back into waiting_.
  for (Sound& sound : std::exchange(waiting_, {})) {
    sound.DelaySeconds -= seconds;
    Play(std::move(sound));
  }
}

void Voices::Start(const Sound& sound) {
  const auto justStartedIt = [&](const Voice& voice) {
    // At 60 frames a second a repeat one frame later, after 0.017 seconds, is dropped, and one two
    // frames later, after 0.033, is played.
    return time_ - voice.StartTime < kSameMomentSeconds && voice.Playing.File == sound.File && voice.IsBusy();
  };
  if (volume_ == 0 || std::ranges::any_of(voices_, justStartedIt)) return;

  auto voice = std::ranges::find_if_not(voices_, &Voice::IsBusy);
  if (voice == voices_.end()) voice = std::ranges::min_element(voices_, {}, &Voice::StartTime);
  voice->Playing = sound;
  voice->StartTime = time_;
  // The source may still be playing, and OpenAL does not let a playing source change its buffer.
  alSourceStop(voice->Source);
  alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(Decoded(sound.File)));
  alSourcef(voice->Source, AL_GAIN, sound.Volume * volume_);
  alSourcef(voice->Source, AL_PITCH, sound.Pitch);
  alSourcePlay(voice->Source);
}

unsigned Voices::Decoded(const std::filesystem::path& file) {
  const auto [entry, isNew] = buffers_.try_emplace(file);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    // A file that cannot be decoded leaves an empty buffer, which is kept, so it is not tried
    // again.
    OggReader(file).Fill(entry->second, kLongestSoundSeconds);
  }
  return entry->second;
}

}  // namespace platform
