/*
 * Renders drawings in parallel, then lays them out in rows and blends each picture and its label
 * onto one opaque sheet. The layout needs the finished pictures' sizes, and the sheet is made only
 * once the layout has found its full extent. Labels are drawings too, built as small SVG texts.
 */
#include "sheet.h"

#include <glib.h>

#include <algorithm>
#include <glm/common.hpp>

#include "parallel.h"

namespace baker {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr int kRowWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;
constexpr Pixel kGrass(139, 191, 85, 255);

Bitmap RenderLabel(const Drawing& drawing) {
  // A name with & or < would otherwise break the SVG. GLib allocates the copy, so g_free has to
  // release it.
  gchar* escaped = g_markup_escape_text(drawing.Name.c_str(), -1);
  Drawing label;
  label.File = drawing.File;
  label.Size = {kLetterWidth * drawing.Name.size(), kLabelHeight};
  label.Shared = std::make_shared<SharedParts>();
  label.Text = R"(<svg xmlns="http://www.w3.org/2000/svg"><text y="12" font-family="monospace" font-size="11">)" +
               std::string(escaped) + "</text></svg>";
  g_free(escaped);
  return label.Render(label.Canvas());
}

// Expects colours already multiplied by their alpha: red 128 at alpha 128 over 139 gives 128 + 139
// * 127 / 255 = 197.
void DrawOver(const Bitmap& picture, glm::ivec2 corner, Bitmap& sheet) {
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const glm::ivec4 over = picture.At(x, y);
      Pixel& under = sheet.At(corner.x + x, corner.y + y);
      under = Pixel(over + glm::ivec4(under) * (255 - over.a) / 255);
    }
  }
}

}  // namespace

Bitmap RenderSheet(const std::vector<Drawing>& drawings, float zoom) {
  struct Cell {
    Bitmap Picture;
    Bitmap Label;
    glm::ivec2 Corner{0};
  };
  std::vector<Cell> cells(drawings.size());
  // Each job writes only to its own cell, so no lock is needed.
  InParallel(cells.size(), [&](std::size_t index) {
    cells[index].Picture = drawings[index].Render(glm::ceil(drawings[index].Size * zoom));
  });

  glm::ivec2 pen(kGap);
  glm::ivec2 extent(kGap);
  for (std::size_t index = 0; index < cells.size(); ++index) {
    Cell& cell = cells[index];
    cell.Label = RenderLabel(drawings[index]);
    const glm::ivec2 size(std::max(cell.Picture.Width, cell.Label.Width), cell.Picture.Height + kLabelHeight);
    // The extent includes the gap below the tallest cell so far, so it is where the next row
    // starts. A cell wider than a row gets one to itself and widens the sheet.
    if (pen.x + size.x > kRowWidth) pen = {kGap, extent.y};
    cell.Corner = pen;
    extent = glm::max(extent, pen + size + kGap);
    pen.x += size.x + kGap;
  }
  Bitmap sheet(extent.x, extent.y, kGrass);
  for (const Cell& cell : cells) {
    DrawOver(cell.Picture, cell.Corner, sheet);
    DrawOver(cell.Label, cell.Corner + glm::ivec2(0, cell.Picture.Height), sheet);
  }
  return sheet;
}

}  // namespace baker
