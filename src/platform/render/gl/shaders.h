#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform::gl {

// The shaders that draw what has no material.
inline constexpr std::string_view kSpriteShader = "Sprite";
// Draws sprites that are neither greyed nor glyphs, for less than the one above costs a GL that runs in software.
inline constexpr std::string_view kPlainSpriteShader = "PlainSprite";
inline constexpr std::string_view kColorShader = "Color";
// Paints a quad's opaque texels and marks their depth, as the sprite shaders would paint them.
inline constexpr std::string_view kOccluderShader = "Occluder";
// Copies the first page of its texture onto the viewport, pixel for pixel, with no vertices: draw three.
inline constexpr std::string_view kCopyShader = "Copy";

// The GL programs of the current context, each compiled when it is first needed.
class Shaders {
 public:
  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  // A shader that is unknown or does not compile is logged once and gives 0.
  unsigned Program(std::string_view name);

 private:
  std::map<std::string, unsigned, std::less<>> programs_;
};

}  // namespace platform::gl
