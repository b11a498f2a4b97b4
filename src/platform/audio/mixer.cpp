/*
 * Opens an OpenAL device, either the default speakers or a loopback whose output is read back, and
 * puts the same Mixer on top of it. The Mixer turns names into files through its index, hands
 * sounds to voices_ and keeps a stream for each piece of music that has not faded out. Fades,
 * delays and a new music volume take effect in Update, so it has to run every frame.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/music_stream.h"
#include "platform/audio/silent_audio.h"
#include "platform/audio/sound_index.h"
#include "platform/audio/voices.h"
#include "platform/base/log.h"

namespace platform {
namespace {

// An open OpenAL device, with its context current.
class Device {
 public:
  // Takes the device over. It returns null if there is none or it cannot mix.
  static std::unique_ptr<Device> Adopt(ALCdevice* device, const ALCint* attributes) {
    // If no context can be made, the device is closed here, since no Device exists yet whose
    // destructor would do it.
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Device>(device, context);
    alcCloseDevice(device);
    return nullptr;
  }

  Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }
  ~Device() {
    // The context is released before it is destroyed, and the device can only be closed once its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ALCdevice* Handle() const { return device_; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

class Mixer : public RecordedAudio {
 public:
  // device_ is initialised first and makes its context current, which the constructor of voices_
  // needs to create its sources.
  Mixer(std::unique_ptr<Device> device, const std::filesystem::path& assetFolder)
      : device_(std::move(device)), index_(assetFolder) {}

  void Play(std::string_view name, float volume, float pitch, float delaySeconds) override {
    if (const std::filesystem::path* file = index_.FindSound(name)) {
      voices_.Play({std::string(name), *file, volume, pitch, delaySeconds});
    }
  }

  void Stop(std::string_view name) override { voices_.Stop(name); }

  bool HasSound(std::string_view name) const override { return index_.HasSound(name); }

  void PlayMusic(std::string_view name) override {
    const std::filesystem::path* file = index_.FindMusic(name);
    // Every stream is told to fade out, then the wanted one is told to fade in again; as no Update
    // runs in between, asking for the playing piece leaves its fade untouched. A name without a
    // file therefore ends the music.
    StopMusic();
    if (!file) return;
    // A piece that is still audible goes on from where it is.
    const auto playing = std::ranges::find(music_, *file, &MusicStream::File);
    if (playing != music_.end()) return (*playing)->FadeIn();
    music_.push_back(std::make_unique<MusicStream>(*file));
  }

  void StopMusic() override {
    for (const auto& stream : music_) stream->FadeOut();
  }

  void SetSoundVolume(float volume) override { voices_.SetVolume(std::clamp(volume, 0.0f, 1.0f)); }

  void SetMusicVolume(float volume) override { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

  void SetPaused(bool paused) override {
    if (std::exchange(paused_, paused) == paused) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->Handle());
  }

  void Update(float seconds) override {
    if (paused_) return;
    voices_.Update(seconds);
    for (const auto& stream : music_) stream->Update(seconds, musicVolume_);
    std::erase_if(music_, [](const auto& stream) { return stream->HasFadedOut(); });
  }

  std::vector<float> Record(float seconds) override {
    // One mono float is one frame here, so half a second is 22050 samples. While paused they stay
    // zero and the device does not move on.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    if (!paused_) alcRenderSamplesSOFT(device_->Handle(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
  }

 private:
  std::unique_ptr<Device> device_;  // First, so that it outlives every source and buffer.
  SoundIndex index_;
  Voices voices_;
  std::vector<std::unique_ptr<MusicStream>> music_;
  float musicVolume_ = 1;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<Audio> OpenSpeakers(const std::filesystem::path& assetFolder) {
  // Nothing is placed in space, so the filtering for headphones would only colour the sound.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (auto device = Device::Adopt(alcOpenDevice(nullptr), kAttributes)) {
    return std::make_unique<Mixer>(std::move(device), assetFolder);
  }
  LogInfo("No sound device, so the game is silent");
  return std::make_unique<SilentAudio>(assetFolder);
}

std::unique_ptr<RecordedAudio> OpenRecorder(const std::filesystem::path& assetFolder) {
  // Record relies on these: it sizes its buffer for mono floats at kSampleRate, and a larger
  // format would write past its end.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    RecordedAudio::kSampleRate,
                                    0};
  auto device = Device::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  return device ? std::make_unique<Mixer>(std::move(device), assetFolder) : nullptr;
}

}  // namespace platform
