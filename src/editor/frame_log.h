#pragma once

#include <string>

#include "editor/game_logs.h"

namespace game {

// The editor's dialog that fetches the play-test records of one level or of all, and shows them in pages.
class frameLog : public Component {
 public:
  inline static Ref<frameLog> instance;
  static constexpr int kLastLevel = 100;

  Ref<Text> labelLoading, labelLogs, labelLevel, labelPage;
  // The table's panel, and the one that stands in for it while there is none.
  Ref<CanvasGroup> LogValues;
  Ref<Object> LogLoading;
  Ref<Toggle> AllLevels;
  // The level selector, which is shown while AllLevels is off.
  Ref<CanvasGroup> CanvasGroupLevels;
  Ref<Object> btPriorPage, btNextPage, btExportExcel;

  game::GameLogs GameLogs;
  int Level = 1;

  // Starts a new load in place of any that is under way.
  void LoadLogs();
  void ChangeAllLevels() { LoadLogs(); }
  void NextLevel();
  void PriorLevel();
  void NextPage() { TurnPage(1); }
  void PriorPage() { TurnPage(-1); }
  void ExportToExcel();

  void OnCreate() override;
  void OnEnable() override { LoadLogs(); }

 private:
  Routine LoadLog();
  void ShowLevelSelector(bool shown);
  void ShowMessage(const std::string& text);
  void ShowError(const std::string& reason);
  void TurnPage(int pages);
};

}  // namespace game
