#pragma once

#include <filesystem>
#include <utility>

#include "platform/base/error.h"

namespace game {

struct SaveData;

// The save game on the disk: "gamesave.sav", which is JSON compressed with raw LZF, or else the plain "save.sav" of
// older versions. A file that cannot be read is never written over.
class SaveFile {
 public:
  SaveFile() = default;
  explicit SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Reads the file over the record and tells whether there was a game. A damaged one is put aside with a warning.
  bool Read(SaveData& record);
  [[nodiscard]] platform::Error Write(const SaveData& record) const;

 private:
  void PutAside(const std::filesystem::path& file, std::string_view damage);

  std::filesystem::path folder_;
  bool damagedFileInTheWay_ = false;
};

}  // namespace game
