#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "platform/audio/ogg_reader.h"

namespace platform {

// One piece of music, decoded a little ahead of the ear and looped without a gap. It starts by fading in. Only the
// mixer uses this.
class MusicStream {
 public:
  explicit MusicStream(const std::filesystem::path& file);
  ~MusicStream();

  const std::filesystem::path& File() const { return file_; }

  void FadeIn() { wanted_ = true; }
  void FadeOut() { wanted_ = false; }
  bool HasFadedOut() const { return !wanted_ && fade_ <= 0; }

  void Update(float seconds, float volume);

 private:
  bool QueueNextStretch();

  std::filesystem::path file_;
  OggReader reader_;
  unsigned source_ = 0;
  std::array<unsigned, 12> buffers_{};
  std::vector<unsigned> freeBuffers_;
  bool wanted_ = true;
  float fade_ = 0;
};

}  // namespace platform
