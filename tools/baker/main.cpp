/*
 * Runs one of three commands, chosen by the first argument and the number of arguments: baking
 * art, or rendering a sheet or a single sprite as a PNG. The commands report failure by throwing,
 * which main turns into a message on the error stream and exit code 1. Arguments that fit no
 * command print the usage and give exit code 2.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bake.h"
#include "sheet.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  baker art ART_FOLDER ASSET_FOLDER CACHE_FOLDER    bakes the atlases; $VESSA_ART_CACHE overrides the cache folder
  baker sheet OUT.png [--zoom Z] FILE_OR_FOLDER...  renders a family of sprites as one sheet
  baker picture OUT.png FILE                        renders one sprite by itself
)";

void Bake(const std::vector<std::string>& arguments) {
  // When set, the variable wins over the cache folder of the command line, which must be given all
  // the same.
  const char* sharedCache = std::getenv("VESSA_ART_CACHE");
  const int written = baker::BakeArt(arguments[1], arguments[2], sharedCache != nullptr ? sharedCache : arguments[3]);
  if (written > 0) std::cout << "Baked " << written << " textures\n";
}

void Sheet(const std::vector<std::string>& arguments) {
  // Rendering waits until the list is read, so the last zoom given holds for all drawings, even
  // those named before it.
  float zoom = 1;
  std::vector<baker::Drawing> drawings;
  for (std::size_t index = 2; index < arguments.size(); ++index) {
    if (arguments[index] == "--zoom" && index + 1 < arguments.size()) {
      zoom = std::strtof(arguments[++index].c_str(), nullptr);
      // Negated so that NaN fails too. Text that is no number reads as 0 and is refused as well.
      if (!(zoom > 0 && zoom <= 8)) throw std::runtime_error("the zoom must be above 0 and at most 8");
    } else {
      for (baker::Drawing& drawing : baker::ReadDrawings(arguments[index])) drawings.push_back(std::move(drawing));
    }
  }
  if (!WritePng(RenderSheet(drawings, zoom), arguments[1])) throw std::runtime_error("cannot write " + arguments[1]);
}

void Picture(const std::string& out, const std::string& file) {
  const baker::Drawing drawing = baker::ReadDrawings(file).at(0);
  if (!WritePng(drawing.Render(drawing.Canvas()), out)) throw std::runtime_error("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "art") {
    Bake(arguments);
  } else if (arguments.size() >= 3 && arguments[0] == "sheet") {
    Sheet(arguments);
  } else if (arguments.size() == 3 && arguments[0] == "picture") {
    Picture(arguments[1], arguments[2]);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "baker: error: " << error.what() << '\n';
  return 1;
}
