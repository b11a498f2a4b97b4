/*
 * Pairs the game's readers of outside bytes with seeds and with a function that feeds them bytes
 * and holds the outcome against promises. Refused bytes are a normal result and give false,
 * whereas a broken promise is thrown by Require, so the two cannot be confused. Feed is the way
 * in: it empties the folder first, so that a run does not depend on files of the one before, and
 * then checks the log.
 */
#include "fuzz/readers.h"

#include <fstream>
#include <stdexcept>

#include "board/level_file.h"
#include "core/game_config.h"
#include "core/save_data.h"
#include "core/save_file.h"
#include "editor/game_logs.h"
#include "platform/base/assets.h"
#include "platform/storage/encoding.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/lzf.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "player/late_game.h"
#include "services/banner_list.h"
#include "services/cloud_save_data.h"
#include "services/cross_games.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Neither Feed nor the fuzzer's entry point catches this, so a broken promise ends the process,
// which libFuzzer reports as a crash along with the input.
void Require(bool kept, const char* promise) {
  if (!kept) throw std::logic_error(promise);
}

// Without flushing, which would take most of the time.
fs::path Put(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed on.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string Asset(std::string_view name) { return ReadAsset(name).value(); }

// FromJson yields something true on failure, hence the negation. This proves that the written text
// can be read, not that both records are equal.
template <typename T>
void RequireRoundTrip(const T& record) {
  T again;
  Require(!FromJson(ToJson(record), again), "what was read can be written and read again");
}

SaveData SmallGame() {
  SaveData record;
  record.player.SaveData = LateGame(/*eachAtMost=*/3);
  return record;
}

// One seed for each of the two forms that ReadSave tells apart by the first byte.
Texts SaveSeeds() { return {ToJson(SmallGame()), LzfCompress(ToJson(SmallGame()))}; }

// No packed save starts with a brace.
bool ReadSave(const std::string& bytes, const fs::path& folder) {
  Put(folder / (bytes.starts_with('{') ? "save.sav" : "gamesave.sav"), bytes);
  SaveData record;
  if (SaveFile(folder).Read(record)) {
    RequireRoundTrip(record);
    return true;
  }
  // The record was fresh before the read, so it must still equal a default one: a reader that
  // fails halfway may not leave some fields filled.
  Require(ToJson(record) == ToJson(SaveData()), "a damaged save changes nothing");
  // The file is found by listing, so it may have got another name as long as its bytes are the
  // same. If it was deleted, at(0) throws.
  Require(ReadFile(ListFiles(folder).at(0)) == bytes, "a damaged save is kept");
  return false;
}

Texts LevelSeeds() { return {Asset("levels/001.txt"), Asset("levels/012water.txt"), Asset("levels/090.txt")}; }

bool ReadLevel(const std::string& bytes, const fs::path&) {
  LevelFile level;
  if (level.Read(bytes)) return false;
  // Whatever form the bytes had, the level is written as JSON, and the same Read must accept that
  // too.
  Require(!LevelFile().Read(ToJson(level)), "a level that was read can be saved and read again");
  return true;
}

// The first seed is a table cut off after 400 bytes of the asset. The second packs a byte order
// mark, CRLF line ends, a line starting with #, tags, placeholders and backslash escapes into a
// few bytes.
Texts TableSeeds() {
  return {"Key\tEnglish\tGerman\n" + Asset("text/en.tsv").substr(0, 400),
          "\xEF\xBB\xBFKey\tType\tEnglish\tJapanese\r\n# note\r\nok\tText\t<b>{0}</b>\\n{1}\tはい\\t\\\\\r\n"};
}

// The folder has no built-in texts, which would be loaded for every input.
bool ReadTable(const std::string& bytes, const fs::path& folder) {
  Preferences preferences;
  Localization texts(preferences, "", folder);
  if (texts.Import(bytes)) return false;
  for (const std::string& language : texts.Languages()) {
    texts.Choose(language);
    // The texts come from the input and may hold odd placeholders. The result is dropped; what
    // counts is getting through the formatting.
    Format(texts.Translate("ok"), 1, "two");
  }
  return true;
}

Texts ConfigurationSeeds() { return {Asset("config.json")}; }

bool ReadConfiguration(const std::string& bytes, const fs::path& folder) {
  GameConfig config;
  if (LoadConfig(Put(folder / "config.json", bytes), config)) return false;
  Require(!config.GameVersion.GameVersionAsTextWithBetaLabel().empty(), "every version has a text");
  RequireRoundTrip(config);
  return true;
}

Texts PreferenceSeeds() { return {R"({"Numbers":{"CrossUpdated":1,"Starts":12},"Texts":{"Language":"German"}})"}; }

bool ReadPreferences(const std::string& bytes, const fs::path& folder) {
  const fs::path file = Put(folder / "preferences.json", bytes);
  Preferences preferences(file);
  const Localization texts(preferences, "", folder);
  Require(!texts.CurrentLanguage().empty(), "the game has a language");
  // The constructor returns no verdict, so the bytes count as taken if the file is still in its
  // place afterwards.
  return FileExists(file);
}

Texts CloudSeeds() {
  const PlayerSaveData player = SmallGame().player.SaveData;
  // The whole copy suits the first attempt in ReadCloudCopy, the bare record the second.
  return {CloudSaveData::Encode(player), ToJson(player)};
}

// The bytes are tried as the whole copy, and as the record inside it, which few changes would reach otherwise.
bool ReadCloudCopy(const std::string& bytes, const fs::path&) {
  auto player = CloudSaveData::Decode(bytes);
  if (!player) player = CloudSaveData::Decode(ToJson(CloudSaveData{Base64Encode(LzfCompress(bytes))}));
  if (!player) return false;
  // Holds even if the bytes themselves name a token.
  Require(player->FacebookToken.empty(), "no access token comes from the cloud");
  Require(CloudSaveData::Decode(CloudSaveData::Encode(*player)).has_value(), "a copy can be sent and read again");
  return true;
}

Texts GameListSeeds() { return {Asset("streaming/crosspromotion/games.txt")}; }

bool ReadGameList(const std::string& bytes, const fs::path&) {
  cross_games list;
  if (FromJson(bytes, list)) return false;
  RequireRoundTrip(list);
  return true;
}

Texts BannerSeeds() { return {"lake.png;https://example.org/lake?a=1\r\n\nfair.png;market://details?id=fair;more\n"}; }

bool ReadBanners(const std::string& bytes, const fs::path& folder) {
  const std::vector<BannerLine> list = ReadBannerList(bytes);
  for (const BannerLine& line : list) {
    // Normalising resolves the dots before the comparison: in /s, "../a.png" becomes /a.png, whose
    // parent is not /s. An absolute name replaces the folder altogether and fails likewise, as
    // does one in a subfolder.
    Require((folder / line.Picture).lexically_normal().parent_path() == folder, "a picture stays in its folder");
    Require(!line.Link.starts_with('-') && !line.Link.starts_with("file:"), "a link opens nothing on this computer");
  }
  return !list.empty();
}

Texts LogSeeds() {
  const std::string first = ToJson(GameLog{"1.4.2", "Ana; \"B\"", 3, 95, 25, 14, 6, 120, 2, true});
  const std::string second = ToJson(GameLog{"0.9 Beta", "=Zoë", 3, 4000, -7, 31, -2});
  // The records come once as an object with keys and once as an array with a null in it. Doubled
  // braces are fmt's way to write single ones.
  return {fmt::format(R"({{"a":{},"b":{}}})", first, second), fmt::format("[null,{}]", first)};
}

bool ReadLogs(const std::string& bytes, const fs::path&) {
  GameLogs logs;
  if (logs.Read(bytes)) return false;
  const std::size_t shown = logs.ToText().size() + logs.ToCsv().size();
  // A loose bound of one character for each record; the call above mainly puts both writers
  // through the input.
  Require(shown >= logs.GameLogsList.size(), "every record is shown");
  return true;
}

// The fuzzer's command line picks a row by its name. The array is static, so a pointer to a row
// stays valid for the whole run, which the entry point relies on.
constexpr Reader kReaders[] = {
    {"save", SaveSeeds, ReadSave},
    {"level", LevelSeeds, ReadLevel},
    {"translations", TableSeeds, ReadTable},
    {"configuration", ConfigurationSeeds, ReadConfiguration},
    {"preferences", PreferenceSeeds, ReadPreferences},
    {"cloud", CloudSeeds, ReadCloudCopy},
    {"games", GameListSeeds, ReadGameList},
    {"banners", BannerSeeds, ReadBanners},
    {"logs", LogSeeds, ReadLogs},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

bool Feed(const Reader& reader, const std::string& bytes, const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::path& file : ListFiles(folder)) fs::remove(file);
  // Must exist before the reader runs in order to catch its messages. The check below applies to
  // taken and refused bytes alike.
  const LogCapture log;
  const bool taken = reader.Read(bytes, folder);
  Require(log.Errors().empty(), "bad input is no error of the game's");
  return taken;
}

}  // namespace game
