#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/sound_index.h"
#include "platform/base/assets.h"

namespace platform {

// The audio of a game without a window. It decodes and mixes nothing, but remembers what it was asked for.
class SilentAudio : public Audio {
 public:
  explicit SilentAudio(const std::filesystem::path& assetFolder = AssetFolder()) : index_(assetFolder) {}

  void Play(std::string_view name, float volume = 1, float pitch = 1, float delaySeconds = 0) override;
  void Stop(std::string_view) override {}
  bool HasSound(std::string_view name) const override { return index_.HasSound(name); }
  void PlayMusic(std::string_view name) override;
  void StopMusic() override { music_.clear(); }
  void SetSoundVolume(float volume) override { soundVolume_ = volume; }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void SetPaused(bool) override {}
  void Update(float) override {}

  // Returns the names of the last few hundred sounds asked for, oldest first, whether they have a file or not.
  const std::deque<std::string>& Played() const { return played_; }
  int TimesPlayed(std::string_view name) const;
  void ForgetPlayed() { played_.clear(); }

  // Returns the name of the music that would be playing, or "".
  const std::string& Music() const { return music_; }
  float SoundVolume() const { return soundVolume_; }
  float MusicVolume() const { return musicVolume_; }

 private:
  SoundIndex index_;
  std::deque<std::string> played_;
  std::string music_;
  float soundVolume_ = 1;
  float musicVolume_ = 1;
};

}  // namespace platform
