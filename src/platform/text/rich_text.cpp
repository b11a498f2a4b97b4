/*
 * Splits UTF-8 text with tags into characters that carry their own colour and scale, and a sprite
 * where a tag asks for one. Parser walks the text from the front: ApplyTag takes a tag it knows
 * and changes the colour or scale stack or adds a character, and what it refuses is read by
 * TakeCodePoint as ordinary text. Add stamps the tops of both stacks on each character.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kObject = 0xFFFC;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#2F6FE0"}, {"green", "#2FB52F"}, {"grey", "#808080"},   {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#E52521"},  {"white", "#FFFFFF"}, {"yellow", "#FFEB04"},
};

// Takes one character off the front of a text that must not be empty. In E2 82 AC the lead gives
// 2, and the next bytes make it 0x82 and then 0x20AC. A byte that breaks a sequence off stays in
// the text and starts the next character.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> following);
  for (; following > 0; --following, text.remove_prefix(1)) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code <= 0x10FFFF ? code : kReplacement;
}

// The value of a tag that starts with `key`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
  if (!tag.starts_with(key)) return std::nullopt;
  tag.remove_prefix(key.size());
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
  return tag;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
  for (const auto& [name, digits] : kNamedColors) {
    if (value == name) value = digits;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get full opacity: #FF8000 becomes FF8000FF.
  if (value.size() == 7) bits = bits << 8 | 0xFF;
  return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

// A percentage is of the normal size, and any other number is in the unit of fontSize. At a font
// size of 48, "24" gives 0.5, "+12" gives 1.25 and "-50%" gives 0.5.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  // from_chars reads a minus but refuses a plus.
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return std::nullopt;
  const float scale = number / (value.ends_with('%') ? 100 : fontSize) + (isRelative ? 1.0f : 0.0f);
  return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

class Parser {
 public:
  explicit Parser(float fontSize) : fontSize_(fontSize) {}

  std::vector<RichCharacter> Parse(std::string_view text) {
    characters_.reserve(text.size());
    while (!text.empty()) {
      const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      // A refused tag has removed nothing, so its opening bracket is taken as a plain character
      // and reading goes on just behind it.
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else if (const char32_t code = TakeCodePoint(text); code != '\r') {
        Add(code == '\t' ? U' ' : code);
      }
    }
    return std::move(characters_);
  }

 private:
  void Add(char32_t code, const Sprite* sprite = nullptr) {
    characters_.push_back({code, colors_.back(), scales_.back(), sprite});
  }

  // Returns whether the tag is used up; false leaves it visible in the text, as with a colour that
  // cannot be read. A missing sprite still counts as used up and adds no character.
  bool ApplyTag(std::string_view tag) {
    if (const auto value = ValueOf(tag, "color=")) {
      const auto color = ParseColor(*value);
      if (color) colors_.push_back(color);
      return color.has_value();
    }
    if (const auto value = ValueOf(tag, "size=")) {
      const auto scale = ParseScale(*value, fontSize_);
      if (scale) scales_.push_back(*scale);
      return scale.has_value();
    }
    if (const auto name = ValueOf(tag, "sprite name=")) {
      const Sprite* sprite = FindSprite(*name);
      if (sprite != nullptr) Add(kObject, sprite);
      if (sprite == nullptr) LogWarning("A text asks for the missing sprite {}", *name);
    } else if (tag == "br") {
      Add('\n');
    } else if (tag == "/color") {
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "/size") {
      if (scales_.size() > 1) scales_.pop_back();
    } else {
      if (tag.starts_with('/')) tag.remove_prefix(1);
      // These three tags vanish from the text and have no effect.
      return tag == "b" || tag == "i" || tag == "u";
    }
    return true;
  }

  float fontSize_;
  std::vector<RichCharacter> characters_;
  // The bottom entry of each stack serves text outside any tag and is never popped, so back()
  // always has a value.
  std::vector<std::optional<glm::vec4>> colors_{std::nullopt};
  std::vector<float> scales_{1};
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize) { return Parser(fontSize).Parse(text); }

}  // namespace platform
