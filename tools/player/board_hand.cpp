/*
 * Brings a level onto the board, plays it by dragging, and reports the live board as JSON.
 * StartLevel comes first: PointOf, Swap and Describe go through LoadedBoard, which throws Stuck as
 * long as there is no board with cells.
 */
#include "player/board_hand.h"

#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board/board_save_load.h"
#include "board/board_tab.h"
#include "farm/farm.h"
#include "platform/render/camera.h"
#include "platform/storage/json_record.h"

namespace game::board_hand {
namespace {

using Json = nlohmann::ordered_json;

const Board& LoadedBoard() {
  if (!Board::board || Board::board->Tabs.empty()) throw Stuck("no level is loaded");
  return *Board::board;
}

// Goes through text, since ToJson returns a string. A key that the record has already written is
// overwritten, a new one goes at the end.
template <typename T>
Json With(const T& record, const char* key, const Json& value) {
  Json json = Json::parse(ToJson(record));
  json[key] = value;
  return json;
}

Json Progress(const BoardObjective& goal) { return With(goal, "QtdeCompleted", goal.QtdeCompleted); }

}  // namespace

void StartLevel(Session& session, int level, bool water) {
  // PlayLevel is called on the farm, so a live one is needed first.
  if (!Farm::instance || !Farm::instance->IsLive()) session.GoTo("farm");
  BoardSaveLoad& file = BoardSaveLoad::Instance();
  if (!file.Load(level, water, true)) throw Stuck(fmt::format("level {} cannot be read", level));
  // Set after loading, so that the caller's choice stands whatever Load has put there.
  file.Info.Water = water;
  Farm::instance->PlayLevel(file);
  session.Await("the level to start", [] { return Board::board->Status == BoardStatus::bsPlaying; });
}

Vec2 PointOf(Cell cell) {
  const Board& board = LoadedBoard();
  const BoardTab* tab = board.BoardTabinColunaLinha(cell.x, cell.y);
  if (!tab) throw Stuck(fmt::format("there is no cell {}, {}", cell.x, cell.y));
  return Vec2(board.BoardCamera->WorldToScreen(tab->Owner()->Position()));
}

// Both points are worked out before the drag begins, so a missing cell throws without the pointer
// having been pressed.
void Swap(Session& session, Cell from, Cell to) { session.Drag(PointOf(from), PointOf(to), 0.1f); }

std::string Describe() {
  const Board& board = LoadedBoard();
  Json goals;
  // kFixed pairs a name with a pointer to a member, which ->* applies to this board's objectives.
  for (const auto& [name, goal] : BoardObjectives::kFixed) goals[name] = Progress(board.Objectives->*goal);
  goals["Orders"] = Json::array();
  for (const BoardObjective& order : board.Objectives->Orders) goals["Orders"].push_back(Progress(order));
  Json cells = Json::array();
  for (const BoardTab* cell : board.Tabs) {
    // Hidden cells are left out, so an entry's index here need not match its index in board.Tabs.
    if (cell->Visible()) cells.push_back(With(BoardTabSave(*cell), "Water", cell->Water));
  }
  return Json{{"Status", static_cast<int>(board.Status)},
              {"Statistics", Json::parse(ToJson(board.Statistics))},
              {"Objectives", goals},
              {"Tabs", cells}}
      .dump();
}

}  // namespace game::board_hand
