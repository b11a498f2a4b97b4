/*
 * Looks terms up in texts_ for the current language and then in fallback_, and replaces these
 * tables when the languages change. SetLanguage is the path that each change of language takes:
 * the constructor, Choose and Import go through it, and it raises the revision that tells callers
 * to look their texts up again. While imported_ is empty the languages come from the files of
 * kBuiltIn; after a successful Import only those of the table can be chosen.
 */
#include "platform/text/localization.h"

#include <SDL_locale.h>

#include <algorithm>
#include <charconv>

#include "platform/base/log.h"
#include "platform/base/tab_table.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kChoicePreference = "Language";

struct BuiltInLanguage {
  std::string_view Name;
  std::string_view FileCode;
  std::string_view LocaleCode;
};

constexpr BuiltInLanguage kBuiltIn[] = {
    {"English", "en", "en"}, {"French", "fr", "fr"},  {"German", "de", "de"},   {"Portuguese", "ptbr", "pt"},
    {"Spanish", "es", "es"}, {"Italian", "it", "it"}, {"Dutch", "nl", "nl"},    {"Polish", "pl", "pl"},
    {"Czech", "cs", "cs"},   {"Russian", "ru", "ru"}, {"Japanese", "ja", "ja"},
};
constexpr const BuiltInLanguage& kEnglish = kBuiltIn[0];

// Cuts at the first separator: "pt_BR.UTF-8" becomes "pt", which gives Portuguese. An empty or
// unknown code gives English.
std::string_view LanguageOfLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  const auto found = std::ranges::find(kBuiltIn, code, &BuiltInLanguage::LocaleCode);
  return found == std::end(kBuiltIn) ? kEnglish.Name : found->Name;
}

bool IsLanguageHeading(std::string_view heading) {
  return !heading.empty() && heading != "Type" && heading != "Desc" && heading != "Description";
}

}  // namespace

std::string SystemLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string locale;
  if (locales && locales->language) {
    locale = locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
  }
  // The list is one allocation and its strings go with it, so they are copied into `locale` first.
  SDL_free(locales);
  return locale;
}

// LoadBuiltIn reads folder_, so folder_ must stay declared before fallback_ in the class.
Localization::Localization(Preferences& preferences, std::string_view systemLocale, std::filesystem::path folder)
    : preferences_(preferences),
      folder_(std::move(folder)),
      systemLanguage_(LanguageOfLocale(systemLocale)),
      fallback_(LoadBuiltIn(kEnglish.FileCode)) {
  SetLanguage(preferences_.GetString(kChoicePreference));
  // current_ is still empty if nothing was saved or the saved name is not built in, such as one
  // from an imported table.
  if (current_.empty()) SetLanguage(systemLanguage_);
}

std::string Localization::Translate(std::string_view term) const {
  if (const std::string* text = Find(term)) return *text;
  if (!term.empty() && reported_.emplace(term).second) LogWarning("The term \"{}\" has no text", term);
  return std::string(term);
}

bool Localization::Has(std::string_view term) const { return Find(term) != nullptr; }

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const ImportedLanguage& language : imported_) names.push_back(language.Name);
  if (!names.empty()) return names;
  for (const BuiltInLanguage& language : kBuiltIn) names.emplace_back(language.Name);
  return names;
}

void Localization::SetLanguage(std::string_view name) {
  if (name == current_) return;
  if (imported_.empty()) {
    const auto language = std::ranges::find(kBuiltIn, name, &BuiltInLanguage::Name);
    if (language == std::end(kBuiltIn)) return;
    // English needs no table of its own, as fallback_ already holds it.
    texts_ = language == &kEnglish ? Terms() : LoadBuiltIn(language->FileCode);
  } else {
    const auto language = std::ranges::find(imported_, name, &ImportedLanguage::Name);
    if (language == imported_.end()) return;
    texts_ = language->Texts;
  }
  current_ = name;
  Relocalize();
}

void Localization::Choose(std::string_view name) {
  SetLanguage(name);
  // An unknown name has left current_ unchanged and is not saved. Choosing the language already in
  // use does save it.
  if (name == current_) preferences_.SetString(kChoicePreference, name);
}

Error Localization::Import(std::string_view table) {
  const std::vector<TabRow> rows = ParseTabTable(table);
  if (rows.size() < 2) return "the table has no terms";

  std::vector<ImportedLanguage> languages;
  const TabRow& headings = rows.front();
  for (std::size_t column = 1; column < headings.size(); ++column) {
    if (!IsLanguageHeading(headings[column])) continue;
    Terms texts;
    for (const TabRow& row : std::span(rows).subspan(1)) {
      if (column < row.size() && !row[0].empty() && !row[column].empty()) texts[row[0]] = row[column];
    }
    languages.push_back({headings[column], std::move(texts)});
  }
  if (languages.size() < 2) return "the table has fewer than two languages";

  // Members change only from here on, after the last error return.
  imported_ = std::move(languages);
  fallback_ = imported_.front().Texts;
  // merge adds only missing keys, so the table's first language wins over the built-in English.
  fallback_.merge(LoadBuiltIn(kEnglish.FileCode));
  // Without this, a first language with the name of the current one would make SetLanguage return
  // early and keep the old texts.
  current_.clear();
  SetLanguage(imported_.front().Name);
  return std::nullopt;
}

const std::string* Localization::Find(std::string_view term) const {
  for (const Terms* terms : {&texts_, &fallback_}) {
    if (const auto found = terms->find(term); found != terms->end()) return &found->second;
  }
  return nullptr;
}

Localization::Terms Localization::LoadBuiltIn(std::string_view code) const {
  Terms terms;
  for (TabRow& row : ParseTabTable(ReadFile(folder_ / fmt::format("{}.tsv", code)).value_or(""))) {
    if (row.size() >= 2 && !row[1].empty()) terms[row[0]] = std::move(row[1]);
  }
  return terms;
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end; ++next) {
    if (*next == '{') {
      std::size_t index = 0;
      const auto [after, error] = std::from_chars(next + 1, end, index);
      if (error == std::errc() && after != end && *after == '}' && index < values.size()) {
        filled += values[index];
        // `after` is at the closing brace, which the loop's own step then passes. The inserted
        // value is not scanned, so braces in it stay as they are.
        next = after;
        continue;
      }
    }
    filled += *next;
  }
  return filled;
}

}  // namespace platform
