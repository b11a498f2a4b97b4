/*
 * Records the result of a level in two places: an upload as JSON, and a row in a local CSV file.
 * Log copies what it needs from the board into a GameLog, and Deliver then works on that copy over
 * several frames. The two targets are set separately, and a failed upload does not keep the row
 * from being written.
 */
#include "editor/fire_base_log.h"

#include "board/board.h"
#include "core/main.h"
#include "editor/game_log.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

// Returns at once with a response that fills in later, so the caller has to wait for Done.
std::shared_ptr<HttpResponse> Post(const GameLog& log) {
  return CurrentHost().Network().Send(
      {.Method = "POST",
       .Url = LogsAddress(Main::main->Config.LogUploadUrl),
       .Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
       .Body = ToJson(log)});
}

void WriteRow(const GameLog& log) {
  const std::filesystem::path file = Main::main->SaveFolder / "log.csv";
  // The titles are written only when the file is new. Their order must match the fields of the row
  // below, which leaves out BonusGold and Skipped.
  std::string text =
      FileExists(file) ? "" : "Version;User Name;Level;Time;Time Left;Movements; Movements Left;Gold;Water\n";
  text += fmt::format("{};{};{};{};{};{};{};{};{}{}", CsvCell(log.GameVersion), CsvCell(log.UserName), log.Level,
                      log.Time, log.TimeLeft, log.Movements, log.MovementsLeft, log.Gold, log.WaterAsText(),
                      CurrentPlatform() == PlatformKind::Windows ? "\r\n" : "\n");
  if (const Error error = AppendFile(file, text)) LogWarning("The play-test log was not written: {}", *error);
}

// Takes the log by value, because the routine goes on after its caller has returned and a
// reference could dangle by then.
Routine Deliver(GameLog log) {
  if (!Main::main->Config.LogUploadUrl.empty()) {
    const std::shared_ptr<HttpResponse> response = Post(log);
    while (!response->Done) co_await NextFrame();
    if (response->Succeeded()) {
      LogInfo("Level {} Logged!", log.Level);
    } else {
      LogWarning("Error: {}", response->Error);
    }
  }
  co_await NextFrame();
  if (Main::main->Config.LogLevelsInfo) WriteRow(log);
}

}  // namespace

const FireBaseLog& FireBaseLog::Instance() {
  static const FireBaseLog instance;
  return instance;
}

// Not a coroutine itself: the board is read in full during the call, before the routine first
// waits.
Routine FireBaseLog::Log(const Board& board) const {
  const BoardStatistics& result = board.Statistics;
  return Deliver({.GameVersion = Main::main->Config.GameVersion.GameVersionAsText(),
                  .UserName = Main::main->player().Name,
                  .Level = board.Info->Level,
                  .Time = result.TimeOnLevelCompleted,
                  .TimeLeft = result.TimeLeftOnLevelCompleted,
                  .Movements = result.MovementsOnLevelCompleted,
                  .MovementsLeft = result.MovementsLeftOnLevelCompleted,
                  .Gold = result.Gold,
                  .BonusGold = result.GoldNugget,
                  .Water = board.Info->Water,
                  .Skipped = result.Skipped});
}

}  // namespace game
