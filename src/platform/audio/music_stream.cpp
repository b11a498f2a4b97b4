#include "platform/audio/music_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kBufferSeconds = 0.2f;

// Few enough that starting a piece does not stall a frame, and enough to keep up at two frames a second.
constexpr int kBuffersPerUpdate = 3;

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

MusicStream::MusicStream(const std::filesystem::path& file) : file_(file), reader_(file) {
  alGenSources(1, &source_);
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  freeBuffers_.assign(buffers_.begin(), buffers_.end());
}

MusicStream::~MusicStream() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::Update(float seconds, float volume) {
  fade_ = std::clamp(fade_ + (wanted_ ? seconds : -seconds) / kFadeSeconds, 0.0f, 1.0f);
  // The root keeps the loudness even while two pieces cross.
  alSourcef(source_, AL_GAIN, std::sqrt(fade_) * volume);

  // A source is stopped before its first buffer, and after a stall that outlasted its queue.
  const bool stopped = SourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING;
  for (int done = SourceValue(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
    alSourceUnqueueBuffers(source_, 1, &freeBuffers_.emplace_back());
  }
  int queued = 0;
  while (queued < kBuffersPerUpdate && QueueNextStretch()) ++queued;
  if (stopped && queued > 0) alSourcePlay(source_);
}

bool MusicStream::QueueNextStretch() {
  if (freeBuffers_.empty()) return false;
  const ALuint buffer = freeBuffers_.back();
  if (!reader_.Fill(buffer, kBufferSeconds)) {
    reader_.Rewind();
    if (!reader_.Fill(buffer, kBufferSeconds)) return false;
  }
  alSourceQueueBuffers(source_, 1, &buffer);
  freeBuffers_.pop_back();
  return true;
}

}  // namespace platform
