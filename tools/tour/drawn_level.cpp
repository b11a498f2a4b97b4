/*
 * Turns a drawing in letters into a level and plays it. DrawnLevel takes a shipped level and swaps
 * its board for the drawn cells; PlayDrawn writes the result to the data folder and starts it
 * while the game is set to read levels from there.
 */
#include "tour/drawn_level.h"

#include "board/board_save_load.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/base/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "player/board_hand.h"
#include "player/board_letters.h"

namespace game::tour {
namespace {

BoardTabSave EntryOf(char letter, int column, int row) {
  BoardTabSave entry;
  entry.Coluna = column;
  entry.Linha = row;
  entry.EmptyAtStart = letter == '_';
  entry.BlockWater = letter == '~';
  entry.TipoToken = KindOfLetter(letter);
  return entry;
}

}  // namespace

LevelFile DrawnLevel(const Drawing& rows, int order, bool water) {
  // Order 7 gives levels/007.txt, or levels/007water.txt with water.
  const std::string name = fmt::format("levels/{:03}{}.txt", order, water ? "water" : "");
  LevelFile level;
  if (const Error error = level.Read(ReadAsset(name).value_or(""))) throw Stuck(name + ": " + *error);
  level.BoardTabs.clear();
  level.LevelItems = {};
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      // Cells count from 1, so the letter at index 0 of the first row goes to column 1, row 1.
      // Rows may differ in length.
      if (rows[row][column] != '.') level.BoardTabs.push_back(EntryOf(rows[row][column], column + 1, row + 1));
    }
  }
  level.Info.Water = water;
  return level;
}

void PlayDrawn(Walk& walk, const LevelFile& level) {
  walk.GoTo("farm");
  bool& fromDataFolder = Main::main->Config.LevelEditor;
  // Remembers the earlier setting, so that a session which already read from the data folder goes
  // on doing so.
  const bool shipped = !std::exchange(fromDataFolder, true);
  const Error error = WriteFile(BoardSaveLoad::SavedPath(level.Info.Level, level.Info.Water), ToJson(level));
  if (error) throw Stuck(*error);
  board_hand::StartLevel(walk, level.Info.Level, level.Info.Water);
  if (shipped) fromDataFolder = false;
  walk.Await("the start's end", [] { return LevelUI::instance->Playing && !Main::main->IsUiBlocked(); });
}

}  // namespace game::tour
