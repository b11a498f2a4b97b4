#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/base/assets.h"

// Audio mixed by OpenAL. Sounds are decoded when first played and music is streamed. When too many sounds play at once
// the oldest gives way, and a sound asked for twice at the same moment plays once. A process has one mixer at a time.
namespace platform {

// Returns audio that plays on the default sound device. Having no device is no error: the audio is then silent.
std::unique_ptr<Audio> OpenSpeakers(const std::filesystem::path& assetFolder = AssetFolder());

// Audio whose output is handed back instead of played.
class RecordedAudio : public Audio {
 public:
  static constexpr int kSampleRate = 44100;

  // Mixes the next stretch of output, in mono.
  virtual std::vector<float> Record(float seconds) = 0;
};

// Returns the mixer of OpenSpeakers without a device, or null if OpenAL cannot work that way.
std::unique_ptr<RecordedAudio> OpenRecorder(const std::filesystem::path& assetFolder = AssetFolder());

}  // namespace platform
