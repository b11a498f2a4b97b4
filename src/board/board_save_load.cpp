/*
 * Moves levels between files and the live board. Load reads into a temporary LevelFile, and only a
 * good one replaces the records of the single instance; FinishLoading then builds the grid and
 * fills its cells. Save goes the other way: it copies the board into a LevelFile, checks it and
 * writes it. The LevelEditor setting decides whether reading uses the save folder or the built-in
 * assets.
 */
#include "board/board_save_load.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "editor/board_editor.h"
#include "platform/base/assets.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

std::string ShortName(int level, bool water) {
  // Level 7 gives "levels/007", and its water variant "levels/007water".
  return fmt::format("levels/{}{}", BoardSaveLoad::LevelNumberAsText(level), water ? "water" : "");
}

std::optional<LevelFile> ReadLevel(int level, bool water) {
  const std::string name = BoardSaveLoad::LevelFileName(level, water);
  const bool edited = Main::main->Config.LevelEditor;
  // The editor's name is a full path that already ends in ".txt", while the built-in name still
  // needs it.
  const auto text = edited ? ReadFile(name) : ReadAsset(name + ".txt");
  if (!text) {
    // The game finds the end of the water levels by asking for one more, so this is no error.
    if (!edited) LogWarning("Could not load level {}", name);
    return std::nullopt;
  }
  LevelFile file;
  if (const Error error = file.Read(*text)) {
    LogWarning("Could not load level {}: {}", name, *error);
    return std::nullopt;
  }
  return file;
}

}  // namespace

BoardSaveLoad& BoardSaveLoad::Instance() {
  static BoardSaveLoad& instance = PerRun<BoardSaveLoad>();
  return instance;
}

bool BoardSaveLoad::Load(int level, bool water, bool onlyLoadInfo) {
  // Set before the file is read, so the order changes even when the load then fails.
  PlayerData().CurrentOrder = level;
  auto file = ReadLevel(level, water);
  if (!file) return false;
  // Assigns the LevelFile part alone. OnLoaded keeps its subscribers, and the records stay at the
  // same address for the board that plays on them.
  static_cast<LevelFile&>(*this) = std::move(*file);
  if (onlyLoadInfo) return true;
  // The variant asked for overrides the flag in the file, and Save later picks its path by this
  // flag. After an early return above, the file's own value stands.
  Info.Water = water;
  FinishLoading();
  if (const Board& board = *Board::board; board.EditorMode && board.Editor) board.Editor->LoadAvailableTokens();
  OnLoaded();
  return true;
}

void BoardSaveLoad::FinishLoading() {
  Board& board = *Board::board;
  std::erase_if(Objetives.Orders, [](const BoardObjective& goal) { return goal.CustomerSpriteId.empty(); });
  Info.BuyingTime = false;
  board.MakeGrid();
  // MakeGrid has to run first, as it supplies these cells. Each entry must name a cell of the
  // grid, because the result is dereferenced at once.
  for (const BoardTabSave& entry : BoardTabs) entry.Load(*board.BoardTabinColunaLinha(entry.Coluna, entry.Linha));
  board.CreateBorders();
  board.LoadBackground();
}

void BoardSaveLoad::ClearCurrentBoard() {
  if (Board::board) Board::board->Clear();
}

LevelFile BoardSaveLoad::UpdateSaveData(const Board& board) {
  // These are copies, so the items dropped below stay on the board being played.
  LevelFile file{{}, *board.Configuration, *board.Info, *board.Objectives, *board.BoardAnimalsItems};
  std::erase_if(file.LevelItems.Items, [](const BoardAnimalItem& item) {
    // One positive count is enough to stay: an item with Qtde 0 and QtdeInLevel 2 is kept if its
    // sprite is found.
    return (item.Qtde <= 0 && item.QtdeInLevel <= 0) || !FindSprite(item.Item);
  });
  for (const BoardTab* cell : board.Tabs) {
    // Cells that are not visible are not written; after a load they are as MakeGrid left them.
    if (cell->Visible()) file.BoardTabs.emplace_back(*cell);
  }
  return file;
}

bool BoardSaveLoad::Save(const Board& board) {
  const LevelFile file = UpdateSaveData(board);
  const auto path = SavedPath(file.Info.Level, file.Info.Water);
  // A file that could not be read back must not replace one that can.
  Error error = file.Check();
  // Nothing is written once Check has found an error, and either kind of error ends in the same
  // warning and a false result.
  if (!error) error = WriteFile(path, ToJson(file));
  if (error) LogWarning("Could not save level {}: {}", path.string(), *error);
  return !error;
}

std::string BoardSaveLoad::LevelFileName(int level, bool water) {
  return Main::main->Config.LevelEditor ? SavedPath(level, water).string() : ShortName(level, water);
}

std::filesystem::path BoardSaveLoad::EditorFolder() { return Main::main->SaveFolder / "levels"; }

std::filesystem::path BoardSaveLoad::SavedPath(int level, bool water) {
  return Main::main->SaveFolder / (ShortName(level, water) + ".txt");
}

std::string BoardSaveLoad::LevelNumberAsText(int level) {
  // Pads to three digits: 7 gives "007", 42 gives "042", and 123 stays as it is.
  return fmt::format("{}{}", level < 10 ? "00" : level < 100 ? "0" : "", level);
}

}  // namespace game
