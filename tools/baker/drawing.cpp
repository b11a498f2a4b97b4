/*
 * Reads SVG drawings with their sprite data and renders them to bitmaps. ReadDrawings collects the
 * files in path order and gives each drawing the shared parts of its folder, which are read once
 * per folder. Size, pivot and border come from attributes of the root element by plain text
 * search, while Render leaves the real parsing to librsvg, with the shared parts inserted into the
 * text. Every failure found here goes through Fail, which puts the file's name first.
 */
#include "drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr float kMaxSide = 4000;

[[noreturn]] void Fail(const fs::path& file, const std::string& reason) {
  throw std::runtime_error(file.string() + ": " + reason);
}

// Takes over the error. The message is copied first because clearing the error frees it.
[[noreturn]] void Fail(const fs::path& file, GError* error) {
  const std::string reason = error != nullptr ? error->message : "cannot be rendered";
  g_clear_error(&error);
  Fail(file, reason);
}

bool IsShared(const fs::path& file) { return file.filename().string().starts_with('_'); }

// Both views point into the text given to Split and are valid only as long as it is.
struct Document {
  std::string_view RootTag;
  std::string_view Body;
};

Document Split(const fs::path& file, std::string_view text) {
  const std::size_t open = text.find("<svg");
  const std::size_t body = text.find('>', open);
  const std::size_t close = text.rfind("</svg>");
  // When there is no opening tag the search for its end fails as well, so testing body covers
  // both.
  if (body == std::string_view::npos || close == std::string_view::npos || close < body) Fail(file, "no <svg> element");
  return {text.substr(open, body - open), text.substr(body + 1, close - body - 1)};
}

// The numbers of one attribute of the root; none when the attribute is absent.
std::vector<float> Numbers(const fs::path& file, std::string_view tag, const std::string& name, std::size_t count) {
  const std::size_t start = tag.find(name + "=");
  if (start == std::string_view::npos) return {};
  // The 2 skips the equals sign and the opening quote. Reading then stops at the closing quote, so
  // a value of 5,7 gives the numbers 5 and 7.
  std::string value(tag.substr(std::min(tag.size(), start + name.size() + 2)));
  std::ranges::replace(value, ',', ' ');
  std::istringstream in(value);
  std::vector<float> numbers;
  for (float number = 0; in >> number;) numbers.push_back(number);
  if (numbers.size() != count) Fail(file, name + " needs " + std::to_string(count) + " numbers");
  return numbers;
}

std::shared_ptr<const SharedParts> ReadSharedParts(fs::path folder) {
  auto parts = std::make_shared<SharedParts>();
  for (; folder.has_relative_path(); folder = folder.parent_path()) {
    // A directory is listed in no particular order; sorting keeps the joined text, and with it the
    // digest, the same from run to run.
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
      if (file.extension() == ".svg" && IsShared(file)) files.insert(file);
    }
    // The text read here lives until the end of the statement, just long enough for Body to be
    // appended.
    for (const fs::path& file : files) parts->Text += Split(file, ReadFile(file)).Body;
    // The art folder itself is still included. Without a folder of that name the walk goes on up
    // to the root.
    if (folder.filename() == "art") break;
  }
  parts->Digest = Digest(parts->Text);
  return parts;
}

Drawing ReadDrawing(const fs::path& file, std::shared_ptr<const SharedParts> shared) {
  Drawing drawing;
  drawing.File = file;
  drawing.Name = file.stem().string();
  drawing.Text = ReadFile(file);
  // The shared digest is part of it, so editing a shared file changes every drawing that gets it.
  // It must be read before shared is moved away below.
  drawing.Digest = Digest(drawing.Text + shared->Digest);
  drawing.Shared = std::move(shared);

  const std::string_view root = Split(file, drawing.Text).RootTag;
  const std::vector<float> view = Numbers(file, root, "viewBox", 4);
  if (view.empty()) Fail(file, "no viewBox");
  drawing.Size = {view[2], view[3]};
  if (std::min(view[2], view[3]) <= 0 || std::max(view[2], view[3]) > kMaxSide) Fail(file, "viewBox is empty or huge");
  if (const auto pivot = Numbers(file, root, "data-pivot", 2); !pivot.empty()) {
    // The pivot becomes a fraction of the view box counted from the bottom. With a view box of 10
    // 20 100 50, a pivot of 60,30 gives 0.5 and 0.8.
    drawing.Pivot = {(pivot[0] - view[0]) / view[2], 1 - (pivot[1] - view[1]) / view[3]};
  }
  if (const auto border = Numbers(file, root, "data-border", 4); !border.empty()) {
    // The second and fourth numbers trade places: 1 2 3 4 is stored as 1, 4, 3, 2.
    drawing.Border = {border[0], border[3], border[2], border[1]};
  }
  return drawing;
}

}  // namespace

glm::ivec2 Drawing::Canvas() const { return glm::ceil(Size); }

platform::Bitmap Drawing::Render(glm::ivec2 pixels) const {
  std::string whole = Text;
  // The shared parts go just before the last closing tag, inside the root, so that references to
  // them resolve.
  whole.insert(whole.rfind("</svg>"), Shared->Text);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(whole.data()), whole.size(), &error), g_object_unref);
  if (!handle) Fail(File, error);

  platform::Bitmap bitmap(pixels.x, pixels.y);
  // Cairo draws straight into the bitmap's own memory, which relies on four bytes to a pixel and
  // rows without gaps.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4);
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, Size.x, Size.y};
  // Each axis has its own factor, so the drawing fills the bitmap even when the proportions differ
  // slightly, as after rounding 31.2 up to 32.
  cairo_scale(context, pixels.x / viewport.width, pixels.y / viewport.height);
  const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error) != 0;
  // Released before the check, because Fail throws and would skip it.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!rendered) Fail(File, error);
  for (platform::Pixel& pixel : bitmap.Pixels) std::swap(pixel.r, pixel.b);  // Cairo keeps blue first.
  return bitmap;
}

std::vector<Drawing> ReadDrawings(const fs::path& place) {
  const fs::path start = fs::canonical(place);
  // The set gives the path order. A start that is a folder is in it too, and falls out at the
  // extension test.
  std::set<fs::path> files{start};
  if (fs::is_directory(start)) files.insert(fs::recursive_directory_iterator(start), {});
  std::map<fs::path, std::shared_ptr<const SharedParts>> sharedByFolder;
  std::vector<Drawing> drawings;
  for (const fs::path& file : files) {
    if (file.extension() != ".svg" || IsShared(file)) continue;
    auto& shared = sharedByFolder[file.parent_path()];
    if (!shared) shared = ReadSharedParts(file.parent_path());
    drawings.push_back(ReadDrawing(file, shared));
  }
  return drawings;
}

}  // namespace baker
