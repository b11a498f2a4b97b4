#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

struct OggVorbis_File;

namespace platform {

// Decodes a mono or stereo Ogg Vorbis file into OpenAL buffers. A file that is neither gets a warning and reads as
// empty. Only the mixer uses this.
class OggReader {
 public:
  explicit OggReader(const std::filesystem::path& file);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  // Puts up to that many further seconds into the buffer. It returns false at the end of the file.
  bool Fill(unsigned buffer, float seconds);

  void Rewind();

 private:
  std::unique_ptr<OggVorbis_File> vorbis_;
};

}  // namespace platform
