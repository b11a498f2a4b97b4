#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The fixed set of OpenAL sources that sounds play on, and the sounds decoded so far. Only the mixer uses this.
class Voices {
 public:
  struct Sound {
    std::string Name;
    std::filesystem::path File;
    float Volume = 1;
    float Pitch = 1;
    float DelaySeconds = 0;
  };

  Voices();
  ~Voices();
  Voices(const Voices&) = delete;
  Voices& operator=(const Voices&) = delete;

  void Play(Sound sound);
  void Stop(std::string_view name);
  void SetVolume(float volume);
  void Update(float seconds);

 private:
  struct Voice {
    unsigned Source = 0;
    Sound Playing;
    double StartTime = 0;

    bool IsBusy() const;
  };

  void Start(const Sound& sound);
  unsigned Decoded(const std::filesystem::path& file);

  std::array<Voice, 24> voices_;
  std::vector<Sound> waiting_;
  std::map<std::filesystem::path, unsigned> buffers_;
  float volume_ = 1;
  double time_ = 0;
};

}  // namespace platform
