/*
 * Opens a file with vorbisfile and decodes it in 16-bit stretches, each Fill going on where the
 * last one ended unless Rewind came between. A null vorbis_ marks a file that could not be used,
 * so Fill, Rewind and the destructor check for it first.
 */
#include "platform/audio/ogg_reader.h"

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/base/log.h"

namespace platform {

OggReader::OggReader(const std::filesystem::path& file) : vorbis_(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(file.c_str(), vorbis_.get()) == 0) {
    if (ov_info(vorbis_.get(), -1)->channels <= 2) return;
    ov_clear(vorbis_.get());
  }
  vorbis_.reset();
  LogWarning("{} is not mono or stereo Ogg Vorbis", file.string());
}

OggReader::~OggReader() {
  if (vorbis_) ov_clear(vorbis_.get());
}

bool OggReader::Fill(unsigned buffer, float seconds) {
  if (!vorbis_) return false;
  constexpr int kSampleBytes = 2;
  const vorbis_info& info = *ov_info(vorbis_.get(), -1);
  // Whole frames are counted before the channels are multiplied in, so a stretch is not cut
  // between left and right: half a second of stereo at 44100 is 22050 frames, or 88200 bytes.
  const auto wanted = static_cast<std::size_t>(seconds * info.rate) * info.channels * kSampleBytes;

  std::vector<char> samples;
  char chunk[4096];
  while (samples.size() < wanted) {
    const int room = static_cast<int>(std::min(sizeof chunk, wanted - samples.size()));
    const long count = ov_read(vorbis_.get(), chunk, room, std::endian::native == std::endian::big, kSampleBytes,
                               /*sgned=*/1, nullptr);
    // Zero is the end and a negative count an error; what was decoded before either is still
    // handed over.
    if (count <= 0) break;
    samples.insert(samples.end(), chunk, chunk + count);
  }
  if (samples.empty()) return false;
  alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size()), static_cast<ALsizei>(info.rate));
  return true;
}

void OggReader::Rewind() {
  if (vorbis_) ov_pcm_seek(vorbis_.get(), 0);
}

}  // namespace platform
