/*
 * Parses the text of a level and refuses a record that breaks the rules a board relies on. Read
 * fills a scratch record, runs Check on it and only then moves it over the old contents, so a
 * failure at either step leaves those as they were. Check goes through header, speeds, cells,
 * goals and items in that order and returns the first failure as text; an empty Error means
 * success. The helpers judge one part each and leave picture names to CheckSprite, so the same
 * rule holds wherever a name occurs.
 */
#include "board/level_file.h"

#include <set>
#include <utility>

#include "board/board.h"
#include "platform/render/sprite.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

// Far beyond any playable level, and small enough for every sum and product that is made of it.
constexpr int kLargestCount = 1'000'000;

// Both ends count as inside. Enums are compared by value, so an enumerator beyond the upper one
// named in a check is refused until that check names it.
template <typename T>
bool Within(T value, T least, T most) {
  return value >= least && value <= most;
}

// The outermost ring of cells does not count: if kBoardColumns were 11, columns 1 to 9 would pass.
bool IsPlayable(int column, int row) { return Within(column, 1, kBoardColumns - 2) && Within(row, 1, kBoardRows - 2); }

Error CheckSprite(const std::string& name) {
  const Sprite* sprite = FindSprite(name);
  if (sprite && (sprite->Atlas == "level" || sprite->Atlas == "goods")) return {};
  // At most 40 characters of the name are quoted, which keeps the message short whatever the file
  // holds.
  return fmt::format("there is no board picture \"{:.40}\"", name);
}

Error CheckCell(const BoardTabSave& cell) {
  if (!IsPlayable(cell.Coluna, cell.Linha)) return "it lies outside the grid";
  if (!Within(cell.TipoToken, TipoToken::NoToken, TipoToken::GoldenCoin)) return "its kind of token is unknown";
  if (!Within(cell.PresoPattern, TabObstacle::None, TabObstacle::BigRock)) return "its overlay is unknown";
  if (!Within(cell.Locked, 0, Board::kKeys)) return "its lock is unknown";
  // The rock needs all its neighbours. Two opposite corners are enough to test, because the
  // playable area is a rectangle; a rock in column 1 fails, as its corner falls in column 0.
  if (cell.PresoPattern == TabObstacle::BigRock &&
      !(IsPlayable(cell.Coluna - 1, cell.Linha - 1) && IsPlayable(cell.Coluna + 1, cell.Linha + 1))) {
    return "its big rock reaches outside the grid";
  }
  const bool getsPlainToken = cell.TipoToken == TipoToken::NoToken || IsBigRockPiece(cell.TipoToken);
  const bool plain = cell.TipoToken == TipoToken::Token || (getsPlainToken && cell.PresoPattern != TabObstacle::None);
  // An animal item must always name a picture. A plain token needs a valid one only if it is fixed
  // and the name is not empty; in the remaining cases the name is not looked at and cannot fail
  // the level.
  const bool named = cell.TipoToken == TipoToken::AnimalItem || (plain && cell.TokenFixo && !cell.Token.empty());
  return named ? CheckSprite(cell.Token) : Error{};
}

Error CheckHeader(const BoardInfo& info) {
  if (!Within(info.BoardMode, BoardMode::Timed, BoardMode::MovesLimited)) return "its mode is unknown";
  if (!Within(info.MovementsLimit, 0, kLargestCount) || !Within(info.TimeLimit, 0, kLargestCount)) {
    return "a limit is out of range";
  }
  // Column 1 merely stands for a playable column, so this tests the row alone, and only when there
  // is a source.
  if (info.WaterSource && !IsPlayable(1, info.WaterSourceRow)) return "its water source lies outside the board";
  if (info.AvailableTokens.empty()) return "it has no colours";
  for (const std::string& colour : info.AvailableTokens) {
    if (Error error = CheckSprite(colour)) return error;
  }
  return {};
}

Error CheckGoal(const BoardObjective& goal) {
  if (!Within(goal.Qtde, 0, kLargestCount)) return "a goal is out of range";
  // The pictures of a goal that does not exist are not looked up, but its count has been checked
  // by then.
  if (!goal.Exists()) return {};
  if (!goal.CustomerSpriteId.empty()) {
    if (Error error = CheckSprite(goal.CustomerSpriteId)) return error;
  }
  return goal.spriteId.empty() ? Error{} : CheckSprite(goal.spriteId);
}

Error CheckItem(const BoardAnimalItem& item) {
  if (!Within(item.Qtde, 0, kLargestCount) || !Within(item.QtdeInLevel, 0, kLargestCount)) {
    return "a level item's count is out of range";
  }
  return item.QtdeTotal() > 0 ? CheckSprite(item.Item) : Error{};
}

}  // namespace

Error LevelFile::Read(std::string_view text) {
  LevelFile level;
  if (Error error = FromJson(text, level)) return error;
  if (Error error = level.Check()) return error;
  *this = std::move(level);
  return {};
}

Error LevelFile::Check() const {
  if (Error error = CheckHeader(Info)) return error;
  if (Configuration.FadeOutSpeed <= 0 || Configuration.QuedaSpeed <= 0) return "a speed is not above 0";
  std::set<std::pair<int, int>> places;
  for (const BoardTabSave& cell : BoardTabs) {
    Error error = CheckCell(cell);
    // The emplace fails when the place is already in the set. It is tried only for a cell without
    // an error, so an earlier reason is not overwritten.
    if (!error && !places.emplace(cell.Coluna, cell.Linha).second) error = "it is stored twice";
    if (error) return fmt::format("cell {}, {}: {}", cell.Coluna, cell.Linha, *error);
  }
  // The table holds pointers to members, so a goal added to kFixed is checked here without further
  // change.
  for (const auto& fixed : BoardObjectives::kFixed) {
    if (Error error = CheckGoal(Objetives.*fixed.Goal)) return error;
  }
  for (const BoardObjective& order : Objetives.Orders) {
    if (Error error = CheckGoal(order)) return error;
  }
  for (const BoardAnimalItem& item : LevelItems.Items) {
    if (Error error = CheckItem(item)) return error;
  }
  return {};
}

void LevelFile::Fields(Archive& a) {
  a.Required("BoardTabs", BoardTabs);
  a.Required("Configuration", Configuration);
  a.Required("Info", Info);
  a.Required("Objetives", Objetives);
  a("LevelItems", LevelItems);
}

}  // namespace game
