// What libFuzzer calls. `fuzz` alone lists the readers; `fuzz --reader=NAME CORPUS [libFuzzer's options]` puts that
// reader's seeds into the folder CORPUS and fuzzes it.

#include <cstdint>
#include <cstdlib>

#include "fuzz/readers.h"
#include "platform/storage/files.h"
#include "player/session.h"

namespace {

const game::Reader* chosen = nullptr;
std::filesystem::path scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const game::Reader& reader : game::Readers()) {
    if (*count > 2 && (*arguments)[1] == fmt::format("--reader={}", reader.Name)) chosen = &reader;
  }
  if (!chosen) {
    for (const game::Reader& reader : game::Readers()) fmt::print("{}\n", reader.Name);
    std::exit(*count > 1 ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  // libFuzzer leaves through exit(), in the midst of which a game cannot be shut down.
  const std::filesystem::path corpus = std::filesystem::absolute((*arguments)[2]);
  static auto* const session = new game::Session({.DataFolder = corpus.string() + "-game"});
  session->GoTo("mainmenu");
  scratch = session->DataFolder() / "scratch";
  int number = 0;
  for (const std::string& seed : chosen->Seeds()) {
    if (platform::WriteFile(corpus / fmt::format("seed{}", ++number), seed)) std::exit(EXIT_FAILURE);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  game::Feed(*chosen, std::string(bytes, bytes + size), scratch);
  return 0;
}
