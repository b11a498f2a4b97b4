/*
 * Checks the play records from both ends: a won level is posted to a local server and written to a
 * file, and the viewer loads, sorts, pages and exports such records. The first tests cover how
 * versions, cells and lines are formatted, which the exports and the sorting rely on. Server
 * answers arrive over the network, so the tests wait for a log line or a label before they check
 * anything.
 */
#include "editor/editor_session.h"
#include "editor/frame_log.h"
#include "platform/net/http.h"
#include "services/online.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST(GameLogs, VersionsBecomeNumbersThatSort) {
  // Each part gets two decimal places: 1.4.2 gives 10000 + 400 + 2. Missing parts count as zero,
  // while text that is malformed or too large gives 0 as a whole.
  const std::pair<const char*, int> cases[] = {{"1.4.2", 10402}, {"1.4", 10400}, {"2", 20000}, {"1.2.3.4", 0},
                                               {"1.x", 0},       {"1.", 0},      {"", 0},      {"999999", 0}};
  for (const auto& [version, number] : cases) {
    GameLog log;
    log.GameVersion = version;
    EXPECT_EQ(log.GameVersionAsNumber(), number) << version;
  }
}

TEST(GameLogs, TextsFromOutsideStayInTheirCells) {
  // A leading =, @ or - gets an apostrophe, even after a blank, so that a spreadsheet does not
  // take it for a formula. Cells with a semicolon, a line break or a quote are then quoted, with
  // inner quotes doubled.
  const std::pair<const char*, const char*> cases[] = {{"Ann", "Ann"},       {"a;b", "\"a;b\""},
                                                       {"a\nb", "\"a\nb\""}, {"=1+1", "'=1+1"},
                                                       {" @x", "' @x"},      {"-\"x\"", "\"'-\"\"x\"\"\""}};
  for (const auto& [text, cell] : cases) EXPECT_EQ(CsvCell(text), cell);
  // The width counts characters and not bytes, since each of these letters takes two bytes in
  // UTF-8.
  EXPECT_EQ(GameLogs::FormatString("ääääääääääää", 10), "ääääääääää");
  // The line break becomes a blank and the bracket a lookalike, so that a name can neither break
  // the line nor open a tag.
  EXPECT_EQ(GameLogs::FormatString("a\n<br>", 7), "a ‹br> ");
}

TEST(GameLogs, ARecordIsOneColouredLine) {
  const GameLogs logs{{{"1.0", "Ann", 7, 75, 0, 12, -1, 30, 2, true}}};
  // The 75 seconds appear as 01:15, and true as an X.
  EXPECT_EQ(logs.ToText(),
            "1.0       7         Ann       <color=yellow>01:15      </color><color=red>  0:00</color> "
            "<color=yellow>12    </color><color=red>-1     </color>30        2            X   \n");
}

TEST(PlayTestLog, AWonLevelIsPostedAndWrittenDownWhateverTheAnswer) {
  LocalServer server;
  std::mutex mutex;
  std::string posted;
  server.Serve("/Logs.json", [&](const httplib::Request& request, httplib::Response&) {
    // The handler runs on the server's thread, so the text is guarded by the mutex.
    const std::lock_guard lock(mutex);
    posted = request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
  });
  const Rows rows{"abc", "bca"};
  PlayedBoard board(rows, {}, {.Configure = [&](GameConfig& config) { config.LogUploadUrl = server.Url("/"); }});
  const LogCapture log;
  // Skips to the win, waits for the expected log text, closes the dialogs and sets up the same
  // board again for the next win.
  const auto win = [&](std::string_view outcome) {
    board->Skip();
    board.Game.Await(
        "the win", [&] { return board->Status == BoardStatus::bsCompleted; }, 120);
    AwaitLog(board.Game, log, outcome);
    board.Game.Wait(3);
    Dialogs::CloseModals();
    board.Play(LevelFromRows(rows));
  };
  win("Level 50 Logged!");
  {
    const std::lock_guard lock(mutex);
    EXPECT_THAT(
        posted,
        testing::StartsWith(
            R"(POST application/json {"GameVersion":"1.0","UserName":"Local","Level":50,"Time":0,"TimeLeft":120,"Movements":0,"MovementsLeft":100,)"));
    // Only the start and the end are compared, because the gold between them can vary.
    EXPECT_THAT(posted, testing::EndsWith(R"("Water":false,"Skipped":true})"));
  }
  server.Serve("/Logs.json", 401, "{}");
  win("Error: ");
  // Without an address nothing is posted, but the row is still written.
  Main::main->Config.LogUploadUrl.clear();
  win("");
  // This turns off both, so four wins give two visits and three rows.
  Main::main->Config.LogLevelsInfo = false;
  win("");
  EXPECT_EQ(server.Visits("/Logs.json"), 2);
  EXPECT_THAT(ReadFile(board.Game.DataFolder() / "log.csv").value_or(""),
              testing::MatchesRegex("Version;User Name;Level;Time;Time Left;Movements; Movements "
                                    "Left;Gold;Water\n(1.0;Local;50;0;120;0;100;[0-9]+;False\n){3}"));
}

TEST(LogViewer, ShowsSortsPagesAndExportsTheSoundRecords) {
  LocalServer server;
  server.Serve("/Logs.json", [](const httplib::Request& request, httplib::Response& response) {
    if (request.get_param_value("orderBy") == "\"Level\"" && request.get_param_value("equalTo") == "4") {
      // Only a, b and f are to be shown: c has text for its level, d is no object and e was
      // skipped.
      response.body =
          R"({"a": {"GameVersion": "odd", "Level": 4, "UserName": "=Eve;"}, "b": {"GameVersion": "1.9", "Level": 4, "TimeLeft": -3},
                          "c": {"Level": "four"}, "d": 5, "e": {"Level": 4, "Skipped": true}, "f": {"GameVersion": "1.10", "Level": 4, "Water": true}})";
      return;
    }
    // Served from the highest level down, so the viewer has to sort them itself.
    for (int level = 60; level > 0; --level)
      response.body += fmt::format(R"({}"k{}": {{"Level": {}}})", level == 60 ? "{" : ",", level, level);
    response.body += '}';
  });
  EditorSession editor([&](GameConfig& config) { config.LogViewerUrl = server.Url(""); });
  const frameLog& viewer = *BoardEditor::instance->frameLog;
  const auto load = [&](std::string_view control) {
    editor.Use({control});
    AwaitNetwork(editor, "the table", [&] { return !viewer.LogLoading->ActiveSelf(); });
  };
  editor.SaveAs(4);
  load("btLogs");
  EXPECT_EQ(viewer.labelPage->Value(), "1/1");
  EXPECT_FALSE(editor.Find("btNextPage"));
  editor.Tap("btExportExcel");
  // The newest version comes first: 1.10 counts as 11000 and 1.9 as 10900, while the unreadable
  // one counts as 0.
  EXPECT_EQ(ReadFile(editor.DataFolder() / "logs.csv"),
            "Version;Level;User Name;Time;Time Left;Movements; Movements Left;Coins;BonusGold;Water\n"
            "1.10;4;;0;0;0;0;0;0;True\n1.9;4;;0;-3;0;0;0;0;False\nodd;4;\"'=Eve;\";0;0;0;0;0;0;False\n");
  EXPECT_THAT(editor.Host().OpenedLinks, testing::ElementsAre(FileUrl(editor.DataFolder() / "logs.csv")));

  load("btAllLevels");
  editor.Tap("btNextPage");
  EXPECT_THAT(viewer.labelPage->Value(), testing::StartsWith("2/"));
  EXPECT_EQ(viewer.GameLogs.GameLogsList.front().Level, 1);

  // The body looks like a record, but the status has to decide.
  server.Serve("/Logs.json", 401, R"({"error": {"Level": 1}})");
  editor.Use({"btAllLevels"});
  AwaitNetwork(editor, "the error", [&] { return viewer.labelLoading->Value().starts_with("Error: "); });
  // The records loaded before the error are kept.
  EXPECT_EQ(viewer.GameLogs.GameLogsList.size(), 60u);

  Main::main->Config.LogViewerUrl.clear();
  editor.Use({"btNextLevel"});
  EXPECT_THAT(viewer.labelLoading->Value(), HasSubstr("No database is set"));
}

}  // namespace
}  // namespace game
