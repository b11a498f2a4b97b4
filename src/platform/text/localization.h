#pragma once

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/assets.h"
#include "platform/base/error.h"

namespace platform {

class Preferences;

// Returns the locale that the player prefers, such as "pt_BR", or "" if the system names none.
std::string SystemLocale();

// Turns terms into texts of the current language. Languages go by their English names, such as "Portuguese".
//
// A built-in language is the file CODE.tsv of the text folder, with lines of `term<TAB>text` (see
// ParseTabTable). Only the current language and English, which stands in for missing texts, are held in memory.
class Localization {
 public:
  // Starts in the language last given to Choose, or else in that of the locale, or else in English. The preferences
  // must outlive it.
  explicit Localization(Preferences& preferences, std::string_view systemLocale = "",
                        std::filesystem::path folder = AssetFolder() / "text");

  // Returns the term's text. A term without any gives itself and, the first time, a warning; "" gives "".
  std::string Translate(std::string_view term) const;

  // Tells whether Translate has a text for the term.
  bool Has(std::string_view term) const;

  // Returns the eleven built-in languages, English first, or after an import those of the table, in its order.
  std::vector<std::string> Languages() const;

  const std::string& CurrentLanguage() const { return current_; }

  // Returns the built-in language that matches the system's locale, or "English" if none does.
  const std::string& SystemLanguage() const { return systemLanguage_; }

  // Changes the language for this run. A name that is empty or unknown keeps the current one.
  void SetLanguage(std::string_view name);

  // Changes the language as the player's own choice, which is remembered for the next start.
  void Choose(std::string_view name);

  // Returns a number that changes whenever the texts on the screen should be looked up again.
  int Revision() const { return revision_; }

  // Asks for every text on the screen to be looked up again. A change of language and an import do so themselves.
  void Relocalize() { ++revision_; }

  // Replaces the languages and their terms by those of a tab-separated table, and makes its first language current.
  // The heading is `Key<TAB>Language<TAB>Language...`; columns headed Type, Desc or Description are skipped. A missing
  // text comes from the first language, or else from the built-in English. A table with fewer than two languages or
  // without terms is an error and changes nothing.
  [[nodiscard]] Error Import(std::string_view table);

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;

  struct ImportedLanguage {
    std::string Name;
    Terms Texts;
  };

  const std::string* Find(std::string_view term) const;
  Terms LoadBuiltIn(std::string_view code) const;

  Preferences& preferences_;
  std::filesystem::path folder_;
  std::string systemLanguage_;
  std::string current_;
  Terms texts_;
  Terms fallback_;
  std::vector<ImportedLanguage> imported_;
  int revision_ = 0;
  mutable std::set<std::string, std::less<>> reported_;
};

// Replaces {0}, {1} and so on by the values. Any other brace, and a number without a value, stays as it is, so that no
// translation can make it fail.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

// The same for values of any type that fmt prints: Format("{1} of {0}", 5, "two") is "two of 5".
template <typename... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FillPlaceholders(text, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

}  // namespace platform
