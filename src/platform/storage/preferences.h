#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Archive;

// Whole numbers and texts by key. A key holds one or the other, and every change is written at once.
class Preferences {
 public:
  // Keeps the values in memory only.
  Preferences() = default;

  // Keeps the values in a JSON file. A damaged file is put aside with a warning, and the values start empty.
  explicit Preferences(std::filesystem::path file);

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // When the file cannot be written these log a warning, and the change holds for this run.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  struct Values {
    std::map<std::string, int, std::less<>> Numbers;
    std::map<std::string, std::string, std::less<>> Texts;

    void Fields(Archive& a);
    bool operator==(const Values&) const = default;
  };

  Values Without(std::string_view key) const;
  void Keep(Values values);

  std::filesystem::path file_;
  Values values_;
};

}  // namespace platform
