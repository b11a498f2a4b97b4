#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/board_editor_level_tokens.h"
#include "editor/editor_operation.h"
#include "editor/level_items_import.h"
#include "editor/picture_choice.h"

namespace game {

class Board;
class Dialog;
class EditorLevelObjectives;
class frameLog;
struct BoardInfo;

// The level editor. What it edits lives in the board; its files are those in "levels" of the save folder.
class BoardEditor : public Component {
 public:
  inline static Ref<BoardEditor> instance;
  // The editor has started, and the main menu has not been shown since: a level that is played is a play-test.
  inline static bool& Running = PerRun<bool>();
  // The number of a level that has never been saved.
  static constexpr int kNewLevel = -1;

  struct TotalLabel {
    Ref<Text> Label;
    int BoardInfo::*Total;
  };

  Ref<game::Board> Board;
  Ref<Dialog> formLoad, formSave;
  Ref<game::frameLog> frameLog;
  Ref<game::EditorLevelObjectives> EditorLevelObjectives;
  // On: the cells behind that lock are shown.
  std::array<Ref<Toggle>, 4> Keys;
  Ref<Toggle> WaterSourceToggle, Timed, MovesLimited;
  Ref<Object> TimedPanel, MovesLimitedPanel;
  Ref<Text> labelMovimentsLimitValue, labelTimeLimitValue, labelBackground, labelMaxLevelItems, labelWaterSourceRow;
  Ref<Text> labelLevelName, labelLevelCasualExpert, labelLevelSaved, labelAvailableTokens, labelSize, labelLevelItems;
  std::vector<TotalLabel> Totals;
  Ref<Object> btNew, btNext, btPrior, btSave;
  BoardEditorLevelTokens LevelTokens;
  // The panel of all colours, which has a canvas group, and its toggles.
  Ref<Object> AvailableTokens;
  std::vector<PictureChoice> TokenChoices;

  EditorOperation ActiveOperation = EditorOperation::CreateTab;
  const Sprite* ActiveLevelItem = nullptr;
  LevelItemsImport LevelItems;
  // Nothing is painted in this frame.
  bool IgnoreClick = false;
  // The cell that this drag painted last.
  LifeRef<BoardTab> LastTabEdited;
  bool EditingTime = false;
  std::string EditingTimeText;

  // Takes the name of a palette button.
  void SetOperation(std::string_view button);
  // Makes the cell painted last part of the board; with ClearGold, it also loses its gold, grass and mud.
  void SetLastTabVisible(bool ClearGold);

  // Levels and their files (board_editor_files.cpp).

  // An open field that keeps the header of the level before.
  void EditorNew();
  void Save();
  void SaveAs();
  // These show the outcome. After a failure the level keeps its name and its edits.
  bool SaveOk();
  bool SaveUnder(int level, bool water);
  void Load();
  // A missing file changes nothing, and neither does a bad one, which is reported.
  bool Open(int level, bool water);
  // These save first, and go no further if that fails.
  void PriorLevel() { StepLevel(-1); }
  void NextLevel() { StepLevel(1); }
  void Play();
  void Logs();

  // The header (board_editor_settings.cpp).

  void NextBackground();
  void PriorBackground();
  void MoreMovimentsLimit();
  void LessMoviments();
  void MoreTime();
  void LessTime();
  void EditTime();
  void MoreLevelItems();
  void LessLevelItems();
  void TimedClick();
  void MovesLimitedClick();
  void WaterSource();
  void WaterSourceUp() { MoveWaterSource(-1); }
  void WaterSourceDown() { MoveWaterSource(1); }
  void SetActiveKeyLock();
  // From the toggles to the level, and the other way.
  void SetAvailableTokens();
  void LoadAvailableTokens();
  void ShowHideAvailableTokens();
  // Picks five colours at random.
  void ShuffleTokens();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static constexpr Vec3 kPanelTurnedAway{0, -90, 0};

  BoardInfo& Info() const;
  void Paint();
  void OpenLastLevel();
  void StepLevel(int direction);
  // Saves, or asks for a number if the level has none. It tells whether the level is on the disk now.
  bool SaveOrAsk();
  void ShowFileButtons(bool shown) const;
  void ShowNotice(const std::string& text, Color color, float seconds) const;
  void CountTotals() const;
  void ReadTypedTime();
  void MoveWaterSource(int rows);
  void ShowTokenCount() const;
};

}  // namespace game
