#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Sprite;

// One character of a text, with what the tags around it say.
struct RichCharacter {
  char32_t Code = 0;
  // Set inside <color=...>.
  std::optional<glm::vec4> Color;
  // Its size as a multiple of the text's.
  float Scale = 1;
  // Set for <sprite name=...>.
  const platform::Sprite* Sprite = nullptr;
};

// Reads UTF-8 with the tags <color=red>, <color=#RRGGBB[AA]>, <size=30>, <size=+4>, <size=150%>, <sprite name=coin>
// and <br>; <b>, <i> and <u> are accepted and change nothing. Whatever else stands in angle brackets is ordinary text.
// `fontSize` is what sizes in units are measured against.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize);

}  // namespace platform
