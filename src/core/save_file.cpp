/*
 * Loads and stores the save record, preferring the packed file over the plain one when both exist.
 * Read must come before Write, since it finds out whether a damaged file still occupies the name
 * that Write uses.
 */
#include "core/save_file.h"

#include "core/save_data.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/lzf.h"

namespace game {
namespace {

constexpr char kPackedName[] = "gamesave.sav";
constexpr char kPlainName[] = "save.sav";
// A finished game takes about a hundredth of this.
constexpr std::size_t kMaxSaveBytes = std::size_t{16} << 20;

}  // namespace

bool SaveFile::Read(SaveData& record) {
  const bool packed = FileExists(folder_ / kPackedName);
  const std::filesystem::path file = folder_ / (packed ? kPackedName : kPlainName);
  if (!FileExists(file)) return false;

  LogInfo("Loading Game...");
  std::optional<std::string> text = ReadFile(file, kMaxSaveBytes);
  // An empty file counts as no game and is not put aside.
  if (text && text->empty()) return false;
  // The limit applies again to the unpacked text, since a small file can expand to a very large
  // one.
  if (text && packed) text = LzfDecompress(*text, kMaxSaveBytes);
  const Error damage = text ? FromJson(*text, record) : Error("it cannot be read or unpacked");
  if (damage) PutAside(file, *damage);
  return !damage;
}

Error SaveFile::Write(const SaveData& record) const {
  if (damagedFileInTheWay_) return "a damaged save is in the way";
  return WriteFile(folder_ / kPackedName, LzfCompress(ToJson(record)));
}

void SaveFile::PutAside(const std::filesystem::path& file, std::string_view damage) {
  const auto kept = KeepAside(file);
  // Only the packed name matters here: Write does not touch the plain file, so a damaged one left
  // there blocks nothing.
  damagedFileInTheWay_ = !kept && file.filename() == kPackedName;
  LogWarning("The saved game is damaged ({}); starting without it. It is kept as {}", damage,
             kept.value_or(file).string());
}

}  // namespace game
