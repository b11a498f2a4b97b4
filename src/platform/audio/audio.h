#pragma once

#include <string_view>

namespace platform {

// Sounds and music by name: the baked files sounds/NAME.ogg and music/NAME.ogg (see SoundIndex). A name without a file
// plays nothing and warns once.
class Audio {
 public:
  virtual ~Audio() = default;

  // Plays a sound once. The volume runs from 0 to 1, and a pitch of 2 is an octave up.
  virtual void Play(std::string_view name, float volume = 1, float pitch = 1, float delaySeconds = 0) = 0;

  // Stops every playing of the sound, also those that still wait for their delay.
  virtual void Stop(std::string_view name) = 0;

  // Tells, without warning, whether there is such a sound.
  virtual bool HasSound(std::string_view name) const = 0;

  // Loops a piece of music, fading over from the one before. Asking for the piece that is playing changes nothing.
  virtual void PlayMusic(std::string_view name) = 0;

  // Fades the music out.
  virtual void StopMusic() = 0;

  // Both volumes run from 0 to 1, start at 1 and apply to what is playing too. They are cheap to set every frame.
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // Holds everything where it is, and stops all mixing, while the window is hidden.
  virtual void SetPaused(bool paused) = 0;

  // Runs delays, fades and streaming. Call it once a frame with the unscaled frame time.
  virtual void Update(float seconds) = 0;
};

}  // namespace platform
