#pragma once

#include <string>
#include <string_view>

namespace game {

enum class GameLanguage {
  AutoDetect,
  English,
  French,
  German,
  Portuguese,
  Spanish,
  Italian,
  Dutch,
  Polish,
  Czech,
  Russian,
  Japanese
};

namespace GameUtils {

// Both give "" for a value that is no language.
std::string AsLanguageCode(GameLanguage language);
std::string AsLanguageName(GameLanguage language);
// The language whose name the text contains, in any case; English when there is none.
GameLanguage AsGameLanguage(std::string_view text);
std::string AsFlagSprite(std::string_view text);

}  // namespace GameUtils
}  // namespace game
