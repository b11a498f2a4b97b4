/*
 * Lists the sound and music folders once, on construction, and answers lookups from the resulting
 * maps; the paths it returns point into those maps.
 */
#include "platform/audio/sound_index.h"

#include "platform/base/log.h"
#include "platform/base/tab_table.h"
#include "platform/storage/files.h"

namespace platform {

SoundIndex::SoundIndex(const std::filesystem::path& assetFolder)
    : sounds_(ListOggFiles(assetFolder / "sounds")), music_(ListOggFiles(assetFolder / "music")) {
  for (const TabRow& row : ParseTabTable(ReadFile(assetFolder / "sounds" / "aliases.tsv").value_or(""))) {
    // emplace leaves an existing name alone, so a file wins over an alias of the same name. An
    // alias may name an earlier alias, but one whose sound is unknown is skipped.
    if (row.size() >= 2 && HasSound(row[1])) sounds_.emplace(row[0], sounds_.at(row[1]));
  }
}

SoundIndex::Files SoundIndex::ListOggFiles(const std::filesystem::path& folder) {
  Files files;
  for (const std::filesystem::path& file : ListFiles(folder)) {
    if (file.extension() == ".ogg") files.emplace(file.stem().string(), file);
  }
  return files;
}

const std::filesystem::path* SoundIndex::Find(const Files& files, std::string_view kind, std::string_view name) {
  if (const auto found = files.find(name); found != files.end()) return &found->second;
  if (!name.empty() && reported_.emplace(name).second) LogWarning("There is no {} named \"{}\"", kind, name);
  return nullptr;
}

}  // namespace platform
