#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// Knows which file a name stands for: sounds/NAME.ogg or music/NAME.ogg in a folder of baked assets. Lines of
// `name<TAB>sound` in sounds/aliases.tsv let several names share a sound's file.
class SoundIndex {
 public:
  explicit SoundIndex(const std::filesystem::path& assetFolder);

  bool HasSound(std::string_view name) const { return sounds_.contains(name); }

  // These return a file that lasts as long as the index. For a name without one they return null and, unless the name
  // is empty, warn the first time.
  const std::filesystem::path* FindSound(std::string_view name) { return Find(sounds_, "sound", name); }
  const std::filesystem::path* FindMusic(std::string_view name) { return Find(music_, "music", name); }

 private:
  using Files = std::map<std::string, std::filesystem::path, std::less<>>;

  static Files ListOggFiles(const std::filesystem::path& folder);
  const std::filesystem::path* Find(const Files& files, std::string_view kind, std::string_view name);

  Files sounds_;
  Files music_;
  std::set<std::string> reported_;
};

}  // namespace platform
