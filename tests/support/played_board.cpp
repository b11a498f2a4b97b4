/*
 * Turns rows of letters into a level, plays it in a real session and reads the board back as
 * letters. LevelFromRows builds the level, and Play checks it, writes it to the level's file and
 * waits until the board can be played. Swap and Settle then move tokens and wait for the board to
 * come to rest. The game keeps its board and level screen in global instances, so a PlayedBoard
 * acts on whichever board is current.
 */
#include "support/played_board.h"

#include <algorithm>

#include "board/board_save_load.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "player/board_letters.h"

namespace game {
namespace {

// The first level has a help of its own.
constexpr int kLevel = 50;
// The order counts, since a letter is an index: 'c' takes entry 2, tk_eggplant, and LetterOf turns
// a TokenID of 2 back into 'c'.
const std::vector<std::string> kColours{"tk_tomato", "tk_corn", "tk_eggplant", "tk_apple", "tk_blueberry", "tk_garlic"};

BoardTabSave EntryOf(char letter) {
  BoardTabSave entry;
  entry.NoSpawn = true;
  entry.EmptyAtStart = letter == '_';
  entry.TipoToken = KindOfLetter(letter);
  entry.TokenFixo = letter >= 'a' && letter <= 'f';
  if (entry.TokenFixo) entry.Token = kColours[letter - 'a'];
  if (letter == 'O') entry.Token = "item_egg";
  if (letter == '@') entry.PresoPattern = TabObstacle::BigRock;
  return entry;
}

char LetterOf(const BoardTab& cell) {
  if (!cell.Visible()) return '.';
  // This comes before the test for a colour, so that the centre of a big rock reads as '@'
  // whatever else its token is.
  if (cell.Token && cell.Token->PresoPattern() == TabObstacle::BigRock) return '@';
  if (cell.TemToken()) return static_cast<char>('a' + cell.Token->TokenID);
  return LetterOfKind(cell.Kind());
}

SessionOptions WithLevelsFromDisk(SessionOptions options) {
  // The caller's callback is copied into the new one before it is replaced. It runs last, so it
  // can override the setting made here.
  options.Configure = [more = options.Configure](GameConfig& config) {
    config.LevelEditor = true;
    if (more) more(config);
  };
  return options;
}

bool IsAtRest(const Token* token) { return !token->AnimandoTween && !token->IsBlocked() && !token->Morrendo; }

}  // namespace

LevelFile LevelFromRows(const Rows& rows) {
  LevelFile level;
  level.Info.Level = kLevel;
  level.Info.BoardMode = BoardMode::MovesLimited;
  level.Info.AvailableTokens = kColours;
  // The coconut is not among the available colours, so playing on does not bring this order nearer
  // to its end.
  level.Objetives.AddOrder() = {.Qtde = 999, .spriteId = "tk_coconut", .CustomerSpriteId = "customer_1"};
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      // A dot adds no entry at all, so EntryAt throws for such a cell.
      if (rows[row][column] == '.') continue;
      BoardTabSave& entry = level.BoardTabs.emplace_back(EntryOf(rows[row][column]));
      // Cells count from 1 and the letters from 0: the third letter of the first row becomes the
      // cell {3, 1}.
      entry.Coluna = column + 1;
      entry.Linha = row + 1;
    }
  }
  return level;
}

BoardTabSave& EntryAt(LevelFile& level, Cell cell) {
  for (BoardTabSave& entry : level.BoardTabs) {
    if (Cell(entry.Coluna, entry.Linha) == cell) return entry;
  }
  throw Stuck(fmt::format("the level has no cell {}, {}", cell.x, cell.y));
}

void AllowRefill(LevelFile& level) {
  for (BoardTabSave& entry : level.BoardTabs) entry.NoSpawn = false;
}

PlayedBoard::PlayedBoard(const Rows& rows, const Edit& edit, SessionOptions options)
    : Game(WithLevelsFromDisk(std::move(options))), size_(rows.front().size(), rows.size()) {
  // The first row sets the width that Letters reads back, so there must be at least one row, and
  // rows should be equally long.
  LevelFile level = LevelFromRows(rows);
  if (edit) edit(level);
  Game.Await("the main object", [] { return Main::main != nullptr; });
  Play(level);
  // New tokens can be touched a few frames later.
  Game.Wait(0.2f);
}

void PlayedBoard::Play(const LevelFile& level) {
  if (!LevelUI::instance) Game.GoTo("mainmenu");
  PlayerData().ShowHelp = PlayerData().ShowHint = false;
  PlayerData().CurrentOrder = kLevel;
  // The level is checked before it is written, so an invalid one does not replace the file, and
  // either failure stops the test with its reason.
  Error error = level.Check();
  if (!error) error = WriteFile(BoardSaveLoad::LevelFileName(kLevel, false), ToJson(level));
  if (error) throw Stuck(*error);
  // A level screen that is already open restarts with the new file. Otherwise the level scene has
  // to be entered first.
  if (LevelUI::instance) {
    LevelUI::instance->StartNow();
  } else {
    Game.GoTo("level");
  }
  Game.Await("the level to start",
             [] { return Board::board->Status == BoardStatus::bsPlaying && !Main::main->IsUiBlocked(); });
}

Rows PlayedBoard::Letters() const {
  Rows rows(size_.y);
  for (int row = 1; row <= size_.y; ++row) {
    for (int column = 1; column <= size_.x; ++column) rows[row - 1] += LetterOf(At({column, row}));
  }
  return rows;
}

void PlayedBoard::Swap(Cell from, Cell to) {
  board_hand::Swap(Game, from, to);
  Settle();
}

void PlayedBoard::Settle() {
  int calmFrames = 0;
  Game.Await("the board to settle", [&calmFrames] {
    const Board& board = *Board::board;
    const bool calm = !board.FazendoShuffle && board.EstaTudoRealmenteParado() &&
                      std::ranges::all_of(board.TokenList, [](const Token* token) {
                        return IsAtRest(token) && token->EmMovimento == 0;
                      });
    // One restless frame sets the count back to zero, so pauses between a fall and the next match
    // do not pass for the end.
    calmFrames = calm ? calmFrames + 1 : 0;
    // A level that is won or lost ends the wait too, since its board may not come to rest.
    return calmFrames >= 30 || !board.isPlaying();
  });
}

}  // namespace game
