/*
 * Reads and writes whole files as bytes and computes the MD5 digests that serve as fingerprints of
 * content.
 */
#include "files.h"

#include <glib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace baker {

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The data goes to a randomly named neighbour and is then renamed, so readers do not meet a
  // half-written file.
  const std::string temporary = file.string() + "." + std::to_string(g_random_int());
  std::ofstream out(temporary, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so the check must follow it to notice a failed write.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  std::filesystem::rename(temporary, file);
}

std::string Digest(std::string_view bytes) {
  gchar* text =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string digest = text;
  g_free(text);
  return digest;
}

}  // namespace baker
