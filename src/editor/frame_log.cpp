/*
 * Shows the play-test logs of one level or of all levels, page by page. Loading a board, or
 * stepping to another level, runs LoadLogs, which puts up a message and starts the LoadLog
 * routine. That waits for the answer, reads it into GameLogs, and fades the text in or shows the
 * error.
 */
#include "editor/frame_log.h"

#include <algorithm>

#include "board/board_save_load.h"
#include "core/main.h"
#include "platform/net/http.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"

namespace game {
namespace {

std::shared_ptr<HttpResponse> AskFor(bool allLevels, int level) {
  HttpRequest request;
  request.Url = LogsAddress(Main::main->Config.LogViewerUrl);
  // %22 is an encoded quotation mark, so level 7 asks for orderBy="Level"&equalTo=7.
  if (!allLevels) request.Url += fmt::format("?orderBy=%22Level%22&equalTo={}", level);
  return CurrentHost().Network().Send(std::move(request));
}

}  // namespace

void frameLog::OnCreate() {
  instance = this;
  BoardSaveLoad::Instance().OnLoaded.Add(this, &frameLog::LoadLogs);
  for (Object* button : {btPriorPage, btNextPage, btExportExcel}) button->SetActive(false);
}

void frameLog::LoadLogs() {
  const bool all = AllLevels->IsOn();
  labelLevel->Set(fmt::format("Level <color=yellow>{}</color>", Level));
  ShowLevelSelector(!all);
  // Ends a load that is still waiting, so a late answer for the former level can't replace the new
  // one.
  StopRoutines();
  if (Main::main->Config.LogViewerUrl.empty()) {
    return ShowMessage("No database is set.<br>Its address is the setting <color=yellow>LogViewerUrl</color>.");
  }
  ShowMessage(all ? "<color=yellow>ALL Levels<br>Loading Logs..."
                  : fmt::format("Level <color=yellow>{}<br>Loading Logs...", Level));
  StartRoutine(LoadLog());
}

Routine frameLog::LoadLog() {
  const std::shared_ptr<HttpResponse> response = AskFor(AllLevels->IsOn(), Level);
  while (!response->Done) co_await NextFrame();
  // A failed request and an unreadable body both end up as one error.
  const Error error = response->Succeeded() ? GameLogs.Read(response->Body) : Error(response->Error);
  if (error) {
    ShowError(*error);
    co_return;
  }
  labelLogs->Set(GameLogs.Titles() + GameLogs.ToText());
  labelLogs->Page = 1;
  // Made transparent before it is activated, so that the text doesn't flash up ahead of the fade.
  LogValues->Alpha = 0;
  LogValues->Owner()->SetActive(true);
  tween::Fade(LogValues, 1, 0.5f).OnComplete({this, [this] { LogLoading->SetActive(false); }});
  co_await Seconds(0.2f);
  for (Object* button : {btPriorPage, btNextPage}) button->SetActive(labelLogs->PageCount() > 1);
  btExportExcel->SetActive(true);
  // A turn by 0 pages stays on page 1 and only writes the page label.
  TurnPage(0);
}

void frameLog::ShowLevelSelector(bool shown) {
  Object* selector = CanvasGroupLevels->Owner();
  // A fade-in needs the object active from the start, while a fade-out deactivates it only at its
  // end.
  if (shown) selector->SetActive(true);
  tween::Kill(CanvasGroupLevels);
  tween::Fade(CanvasGroupLevels, shown ? 1 : 0, 0.2f).OnComplete({selector, [selector, shown] {
                                                                    selector->SetActive(shown);
                                                                  }});
}

void frameLog::ShowMessage(const std::string& text) {
  // A fade-in still running would hide the message shown here when it completes.
  tween::Kill(LogValues);
  LogValues->Owner()->SetActive(false);
  LogLoading->SetActive(true);
  labelLoading->Set(text);
}

void frameLog::ShowError(const std::string& reason) {
  LogWarning("Error: {}", reason);
  ShowMessage("Error: " + reason);
}

void frameLog::NextLevel() {
  if (Level >= kLastLevel) return;
  // Lifts a level of 0 or less straight to 1.
  Level = std::max(Level + 1, 1);
  LoadLogs();
}

void frameLog::PriorLevel() {
  if (Level <= 1) return;
  --Level;
  LoadLogs();
}

void frameLog::TurnPage(int pages) {
  // At least 1, as clamp needs an upper bound no lower than its lower one. Without pages the label
  // reads 1/1.
  const int count = std::max(labelLogs->PageCount(), 1);
  labelLogs->Page = std::clamp(labelLogs->Page + pages, 1, count);
  labelPage->Set(fmt::format("{}/{}", labelLogs->Page, count));
}

void frameLog::ExportToExcel() {
  if (const Error error = GameLogs.ExportToExcel()) ShowError(*error);
}

}  // namespace game
