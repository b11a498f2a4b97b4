#pragma once

#include <filesystem>
#include <string>

#include "board/level_file.h"

namespace game {

class Board;

// The level that was read last. The board plays on these very records, so a level's header is read only while no level
// is being played.
class BoardSaveLoad : public LevelFile {
 public:
  static BoardSaveLoad& Instance();

  // Raised after every load that has built the board.
  Event<> OnLoaded;

  // Makes `level` the player's current order, reads its file and, unless only the records are wanted, builds the board.
  // A missing or bad file gives false, and leaves the records and the board as they were.
  bool Load(int level, bool water, bool onlyLoadInfo);
  // Writes the board into the save folder, under its level's number, and tells whether that worked.
  bool Save(const Board& board);

  // Builds the board from the records.
  void FinishLoading();
  // The board as a level file. Level items that ask for nothing, or have no picture, are left out.
  static LevelFile UpdateSaveData(const Board& board);
  // Returns the board's cells, tokens and effects to the pool, and cancels all that was pending on it.
  void ClearCurrentBoard();

  // A path in the save folder when the level editor is switched on, and otherwise the name of a built-in level.
  static std::string LevelFileName(int level, bool water);
  // Where the editor keeps its levels, and one of them.
  static std::filesystem::path EditorFolder();
  static std::filesystem::path SavedPath(int level, bool water);
  // Such as "007".
  static std::string LevelNumberAsText(int level);
  std::string CurrentLevelNumberByText() const { return LevelNumberAsText(Info.Level); }
};

}  // namespace game
