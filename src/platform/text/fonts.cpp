/*
 * Opens the font files through HarfBuzz and turns characters into positioned glyphs, and glyphs
 * into bounds and outlines. Shape splits its text into runs with FaceFor, and ShapeRun appends
 * each run's glyphs to one list; their GlyphId then leads GlyphBounds and GlyphOutline back to the
 * same font. FontOf opens a font once and shares it between all callers and threads. HarfBuzz is
 * set to kEm units per em, which are divided out before results leave.
 */
#include "platform/text/fonts.h"

#include <hb.h>

#include <array>
#include <glm/geometric.hpp>
#include <memory>
#include <mutex>

#include "platform/base/assets.h"
#include "platform/base/log.h"

namespace platform {
namespace {

// Indexed by the value of FontFace, so the order must match the enum.
constexpr std::array kFontFiles{"main.ttf", "japanese.ttf", "symbols.ttf", "mono.ttf"};
constexpr int kEm = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

hb_font_t* OpenFont(const char* name) {
  const std::string file = (AssetFolder() / "fonts" / name).string();
  const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
  if (hb_face_get_glyph_count(face.get()) == 0) LogError("The font {} is missing or damaged", file);
  // The font keeps its own reference to the face, and the face to the blob, so both survive the
  // release of the local owners.
  hb_font_t* font = hb_font_create(face.get());
  hb_font_set_scale(font, kEm, kEm);
  hb_font_make_immutable(font);
  return font;
}

hb_font_t* FontOf(FontFace face) {
  struct Slot {
    std::once_flag Opened;
    Owned<hb_font_t> Font{nullptr, hb_font_destroy};
  };
  static std::array<Slot, kFontFiles.size()> slots;
  const auto index = static_cast<std::size_t>(face);
  std::call_once(slots[index].Opened, [index] { slots[index].Font.reset(OpenFont(kFontFiles[index])); });
  return slots[index].Font.get();
}

FontFace FaceFor(char32_t code, FontFace wanted) {
  if (code < ' ') return wanted;
  for (const FontFace face : {wanted, FontFace::Japanese, FontFace::Symbols}) {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(FontOf(face), code, &glyph) != 0) return face;
  }
  return wanted;
}

void ShapeRun(std::span<const char32_t> text, int first, int count, FontFace face, std::vector<ShapedGlyph>& glyphs) {
  const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole text goes in with the run as a range, so clusters count from the start of the text:
  // a run at character 3 starts with cluster 3, not 0.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      first, count);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // Letters are typed out and animated one by one, so they must not join.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(FontOf(face), buffer.get(), &noLigatures, 1);
  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &length);
  for (unsigned index = 0; index < length; ++index) {
    const hb_glyph_position_t& position = positions[index];
    glyphs.push_back({{face, static_cast<std::uint16_t>(infos[index].codepoint)},
                      static_cast<int>(infos[index].cluster),
                      static_cast<float>(position.x_advance) / kEm,
                      glm::vec2(position.x_offset, position.y_offset) / float{kEm}});
  }
}

void AddLine(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float x, float y, void*) {
  static_cast<std::vector<Edge>*>(edges)->push_back(
      {glm::vec2(pen->current_x, pen->current_y) / float{kEm}, glm::vec2(x, y) / float{kEm}});
}

void AddCurve(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float controlX, float controlY, float x, float y,
              void*) {
  constexpr float kTolerance = 0.001f;
  const glm::vec2 start = glm::vec2(pen->current_x, pen->current_y) / float{kEm};
  const glm::vec2 control = glm::vec2(controlX, controlY) / float{kEm};
  const glm::vec2 end = glm::vec2(x, y) / float{kEm};
  // Cut into n equal steps, a quadratic strays from its chords by at most the length of (start - 2
  // control + end) divided by 4 n squared. A length of 0.12 gives sqrt(0.12 / 0.004), about 5.5,
  // so 1 + 5 = 6 steps.
  const int steps = 1 + static_cast<int>(std::sqrt(glm::length(start - 2.0f * control + end) / (4 * kTolerance)));
  glm::vec2 from = start;
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const glm::vec2 to = step == steps ? end : glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t);
    static_cast<std::vector<Edge>*>(edges)->push_back({from, to});
    from = to;
  }
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, FontFace face) {
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(text.size());
  const int length = static_cast<int>(text.size());
  for (int first = 0, end = 0; first < length; first = end) {
    // With Main wanted and characters 2 and 3 of five found only in Japanese, the runs are 0 to 1,
    // 2 to 3, and 4.
    const FontFace runFace = FaceFor(text[first], face);
    for (end = first + 1; end < length && FaceFor(text[end], face) == runFace;) ++end;
    ShapeRun(text, first, end - first, runFace, glyphs);
  }
  return glyphs;
}

Box GlyphBounds(GlyphId glyph) {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(FontOf(glyph.Face), glyph.Index, &extents);
  // HarfBuzz measures the height from the top, so going down it is negative: a top of 3072 and a
  // height of -4096 give y from -0.25 to 0.75.
  return {glm::vec2(extents.x_bearing, extents.y_bearing + extents.height) / float{kEm},
          glm::vec2(extents.x_bearing + extents.width, extents.y_bearing) / float{kEm}};
}

std::vector<Edge> GlyphOutline(GlyphId glyph) {
  const Owned<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  // No callbacks for moving or closing are needed: HarfBuzz tracks the pen and draws the closing
  // line itself.
  hb_draw_funcs_set_line_to_func(pen.get(), AddLine, nullptr, nullptr);
  hb_draw_funcs_set_quadratic_to_func(pen.get(), AddCurve, nullptr, nullptr);
  std::vector<Edge> edges;
  hb_font_get_glyph_shape(FontOf(glyph.Face), glyph.Index, pen.get(), &edges);
  return edges;
}

}  // namespace platform
