/*
 * Answers questions about languages from one table, by two kinds of lookup. A search by enum value
 * can fail, and its callers then return an empty string. A search for a language's name inside a
 * text ends in a row whatever the text is, as it falls back to English.
 */
#include "core/game_language.h"

#include <algorithm>
#include <cctype>

namespace game::GameUtils {
namespace {

struct LanguageRow {
  GameLanguage Language;
  std::string_view Code, Name, Flag;
};

// In the order in which a text is searched for their names.
constexpr LanguageRow kLanguages[] = {
    {GameLanguage::English, "en", "English", "Usa"},
    {GameLanguage::French, "fr", "French", "France"},
    {GameLanguage::Portuguese, "ptbr", "Portuguese", "Brazil"},
    {GameLanguage::German, "de", "German", "Germany"},
    {GameLanguage::Spanish, "es", "Spanish", "Spain"},
    {GameLanguage::Italian, "it", "Italian", "Italy"},
    {GameLanguage::Dutch, "nl", "Dutch", "Netherlands"},
    {GameLanguage::Polish, "pl", "Polish", "Poland"},
    {GameLanguage::Czech, "cz", "Czech", "Czech-Republic"},
    {GameLanguage::Russian, "ru", "Russian", "Russia"},
    {GameLanguage::Japanese, "ja", "Japanese", "Japan"},
};

const LanguageRow* RowOf(GameLanguage language) {
  const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::Language);
  return row == std::end(kLanguages) ? nullptr : row;
}

// The unsigned parameters keep the values within what tolower accepts, since a plain char outside
// ASCII can be negative.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

const LanguageRow& RowNamedIn(std::string_view text) {
  for (const LanguageRow& row : kLanguages) {
    // The first row that matches wins, wherever its name stands in the text: "German and French"
    // gives French, whose row comes earlier.
    if (std::search(text.begin(), text.end(), row.Name.begin(), row.Name.end(), SameLetter) != text.end()) return row;
  }
  // The fallback goes by position, so English has to stay the first row.
  return kLanguages[0];
}

}  // namespace

std::string AsLanguageCode(GameLanguage language) {
  // AutoDetect has no row, so it is answered before the lookup. AsLanguageName makes no such
  // exception and gives "" for it.
  if (language == GameLanguage::AutoDetect) return "lang";
  const LanguageRow* row = RowOf(language);
  return std::string(row ? row->Code : "");
}

std::string AsLanguageName(GameLanguage language) {
  const LanguageRow* row = RowOf(language);
  return std::string(row ? row->Name : "");
}

GameLanguage AsGameLanguage(std::string_view text) { return RowNamedIn(text).Language; }

std::string AsFlagSprite(std::string_view text) { return std::string(RowNamedIn(text).Flag); }

}  // namespace game::GameUtils
