/*
 * Keeps numbers and texts by key in two maps, read once from a JSON file on construction and
 * written back whole after each change. Every setter builds a changed copy with Without and hands
 * it to Keep, the one place that replaces the values and writes the file. Reading looks only at
 * memory.
 */
#include "platform/storage/preferences.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace platform {

void Preferences::Values::Fields(Archive& a) {
  a("Numbers", Numbers);
  a("Texts", Texts);
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  if (!FileExists(file_)) return;
  const std::optional<std::string> text = ReadFile(file_);
  if (const Error error = text ? FromJson(*text, values_) : "the file cannot be read") {
    LogWarning("The preferences in {} are put aside: {}", file_.string(), *error);
    KeepAside(file_);
  }
}

bool Preferences::Has(std::string_view key) const {
  return values_.Numbers.contains(key) || values_.Texts.contains(key);
}

// A key that holds a text counts as absent here and gives the fallback.
int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.Numbers.find(key);
  return found == values_.Numbers.end() ? fallback : found->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.Texts.find(key);
  return found == values_.Texts.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
  Values values = Without(key);
  values.Numbers.emplace(key, value);
  Keep(std::move(values));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Values values = Without(key);
  values.Texts.emplace(key, value);
  Keep(std::move(values));
}

void Preferences::Remove(std::string_view key) { Keep(Without(key)); }

// Erases the key from both maps, so that SetInt on a key that held a text moves it instead of
// leaving two values.
Preferences::Values Preferences::Without(std::string_view key) const {
  Values values = values_;
  values.Numbers.erase(std::string(key));
  values.Texts.erase(std::string(key));
  return values;
}

void Preferences::Keep(Values values) {
  // Setting a value that is already there ends here without touching the file.
  if (values == values_) return;
  values_ = std::move(values);
  if (file_.empty()) return;
  if (const Error error = WriteFile(file_, ToJson(values_))) LogWarning("The preferences were not saved: {}", *error);
}

}  // namespace platform
