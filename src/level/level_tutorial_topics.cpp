/*
 * Holds the help topics, with the condition, bubble place and highlight of each. A topic that was
 * seen before makes Explain return false, so the checks fall through to the next one, and a true
 * result ends the pass with one help at most. Highlights are measured as world boxes around
 * tokens, cells and interface objects. They are drawn once Explain has accepted the topic, and
 * ClearHighlights takes them away.
 */
#include "level/level_tutorial.h"

#include <optional>
#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "level/form_help.h"
#include "level/level_goal.h"
#include "level/level_goals.h"
#include "level/level_ui.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr Vec2 kLeft{-1, 0}, kDown{0, -1};
constexpr float kHoleMargin = 8;
constexpr float kHalfCell = 37;
// The swap that the first order is built around goes from this cell to the right.
constexpr int kSwapColumn = 9, kSwapRow = 4;

// The smallest box that holds both.
Box Joined(Box a, Box b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

// Turns two local corners into world space and widens the box by the margin on each side.
Box Framed(const Object* object, Box local) {
  return {Vec2(object->ToWorld({local.Min, 0})) - kHoleMargin, Vec2(object->ToWorld({local.Max, 0})) + kHoleMargin};
}
Box AreaOf(const Object* object) { return Framed(object, object->Rect()); }
// A square of cells with this one at its lower left.
Box AreaOf(const BoardTab* cell, int cells = 1) {
  // The box starts at the lower left of this cell. One cell spans -37 to 37, and two span -37 to
  // 111, which is 148 or twice 74.
  return Framed(cell->Owner(), {Vec2(-kHalfCell), Vec2(kHalfCell * static_cast<float>(2 * cells - 1))});
}

Vec2 RightOf(Box area) { return area.At({1, 0.5f}); }
Vec2 TopOf(Box area) { return area.At({0.5f, 1}); }

// A place for the bubble: over the board, and in the half of the screen that the area leaves free.
Vec2 OverBoard(float y = 0) { return {110, y}; }
// An area centred below zero sends the bubble up to 170, and any other sends it down to -230. With
// no area it stays at the middle height.
Vec2 ClearOf(std::optional<Box> area) {
  if (!area) return OverBoard();
  return OverBoard(area->At({0.5f, 0.5f}).y < 0 ? 170.0f : -230.0f);
}

// What the tokens of a kind cover, each being a square of that many cells.
std::optional<Box> AreaOfKind(TipoToken kind, int cells = 1) {
  // Stays empty when no token of the kind sits on a cell, so callers must allow for there being
  // nothing to frame.
  std::optional<Box> area;
  for (Token* token : Board::board->TokenList) {
    if (token->Info.TipoToken != kind || !token->Anexasdoem()) continue;
    const Box own = AreaOf(token->Anexasdoem(), cells);
    area = Joined(area.value_or(own), own);
  }
  return area;
}

// The UIGlobal layer lifts the pieces out of the darkened board until RemoveAllFromFrontLayer puts
// them back.
void RaiseKind(TipoToken kind) {
  for (Token* token : Board::board->TokenList) {
    if (token->Info.TipoToken == kind) token->Owner()->SetLayer(LayerNamed("UIGlobal"));
  }
}

Box AreaOfGoals() {
  const LevelGoals& goals = *LevelUI::instance->LevelGoals;
  Box area = AreaOf(LevelUI::instance->PanelOrder.Get());
  for (LevelGoal* row : goals.LevelGoalList) {
    // Rows waiting below the visible ones are transparent, and would stretch the hole over empty
    // space.
    if (row->IsActiveNow()) area = Joined(area, AreaOf(row->Owner()));
  }
  return area;
}

}  // namespace

// Walks through the lessons of the first order one pass at a time: the customer, the swap, the
// offer of the tutorial with a yes or no, and then the crates.
bool LevelTutorial::ShowFirstOrderHelp() {
  if (PlayerData().CurrentOrder != 1 || Board::board->Info->Water) return false;
  if (Explain("help_customer", OverBoard())) {
    const Box goals = AreaOfGoals();
    ShowHelpMask(goals);
    ShowArrowHelp(goals.At({1, 1}) - Vec2(0, 120), kLeft);
    return true;
  }
  if (Explain("help_swapmode", {-60, 51})) {
    HighlightFirstSwap();
    return true;
  }
  if (Explain("showtutorial", OverBoard(), true)) {
    ShowHelpMask(AreaOf(OptionsButton.Get()));
    ShowArrowHelp(TopOf(AreaOf(OptionsButton.Get())), kDown);
    return true;
  }
  // Asked ahead of Explain because the bubble's place depends on the crates. Once the lesson is
  // over, this also spares a search through the tokens on each pass.
  if (HasSeen("help_crate")) return false;
  const std::optional<Box> crates = AreaOfKind(TipoToken::Box);
  Explain("help_crate", ClearOf(crates));
  // Without crates the lesson is still given, only with no hole.
  if (crates) ShowHelpMask(*crates);
  RaiseKind(TipoToken::Box);
  return true;
}

// Frames the two cells of the swap, and the line that it will make.
void LevelTutorial::HighlightFirstSwap() {
  Board& board = *Board::board;
  const Token* mover = board.BoardTokenInColunaLinha(kSwapColumn, kSwapRow);
  BoardTab* landing = board.BoardTabinColunaLinha(kSwapColumn + 1, kSwapRow);
  // Starts from the landing cell alone. With no mover neither loop below runs, and just the two
  // swap cells are framed.
  Box line = AreaOf(landing);
  // Looks down and then up from the landing cell, stopping at the first gap or different token.
  // Matches in rows 3 and 5 give a line of three cells in column 10.
  for (const int step : {-1, 1}) {
    for (int row = kSwapRow + step; mover; row += step) {
      const Token* next = board.BoardTokenInColunaLinha(kSwapColumn + 1, row);
      if (!next || next->TokenID != mover->TokenID) break;
      line = Joined(line, AreaOf(board.BoardTabinColunaLinha(kSwapColumn + 1, row)));
    }
  }
  Box swap = Joined(AreaOf(board.BoardTabinColunaLinha(kSwapColumn, kSwapRow)), AreaOf(landing));
  // The row to the right of the landing cell may match as well, and is added to the second hole.
  for (int column = kSwapColumn + 2; mover; ++column) {
    const Token* next = board.BoardTokenInColunaLinha(column, kSwapRow);
    if (!next || next->TokenID != mover->TokenID) break;
    swap = Joined(swap, AreaOf(board.BoardTabinColunaLinha(column, kSwapRow)));
  }
  // The order matters, since ShowHelpMask switches the second hole off.
  ShowHelpMask(line);
  ShowHelpMask2(swap);
  board.ShowingHelpSwapMode = true;
  board.ShowHint(false);
}

// Goes through the pieces in a fixed order of precedence. A board with both earth and chains
// explains earth first and chains on a later pass, once the bubble has closed and the pause is
// over.
bool LevelTutorial::ShowPieceHelp() {
  const int order = PlayerData().CurrentOrder;
  const Board& board = *Board::board;
  const BoardInfo& info = *board.Info;
  const bool timed = info.BoardMode == BoardMode::Timed;
  // Waits for the fourth move of the second order, when the limit has visibly begun to run down.
  if (order == 2 && board.Statistics.Movements > 3 && Explain(timed ? "help_time" : "help_moves", OverBoard(60))) {
    const Box limit = AreaOf((timed ? LevelUI::instance->TimeBar : LevelUI::instance->MovesBar).Get());
    ShowHelpMask(limit);
    ShowArrowHelp(RightOf(limit), kLeft);
    return true;
  }
  // The bubble keeps to the foot of the screen, clear of most of the board, and shows the piece itself.
  const auto due = [this](bool present, const char* tag, const char* piece) {
    // The test for presence comes first, so a piece that isn't on this board doesn't have its tag
    // used up.
    if (!present || !Explain(tag, OverBoard(-272))) return false;
    formHelp->ShowPiece(piece);
    return true;
  };
  // The first true result stops the rest from being evaluated, which matters because each call can
  // open the bubble and record a tag.
  if (due(order >= 3 && order <= 7, "help_goldencoin", "bonus_goldencoin") ||
      due(info.TotalEarth > 0, "help_earth", "earth_01") || due(order == 7, "help_item", "item_egg") ||
      due(board.Keys[0] != nullptr, "help_keylock", "key") || due(info.TotalChain > 0, "help_chain", "chain")) {
    return true;
  }
  if (info.TotalPortalIn > 0 && Explain("help_portal", OverBoard())) {
    RaisePortals();
    return true;
  }
  return due(info.TotalRock > 0, "help_stone", "rock_01") || due(info.TotalIce > 0, "help_ice", "ice_01");
}

void LevelTutorial::RaisePortals() {
  for (Token* token : Board::board->TokenList) {
    const BoardTab* cell = token->Anexasdoem();
    // A token off the board has no cell, and a cell with neither end of a portal stays dark.
    if (!cell || (!cell->PortalOrigem && !cell->PortalDestino)) continue;
    raisedCells_.emplace_back(cell->Owner()->SetLayer(LayerNamed("UIGlobal")));
    // Or the cell's tile would cover it.
    token->Owner()->SetLayer(LayerNamed("UIGlobal"));
  }
  // A hole of no size darkens all the rest.
  ShowHelpMask({});
  // ShowHelpMask has just switched this hole on, so it can only be turned off afterwards.
  HelpMask->SetActive(false);
}

// Needs a water level, and the tag is checked before anything is measured because this is tried on
// every quiet pass.
bool LevelTutorial::ShowWaterHelp() {
  const Board& board = *Board::board;
  if (!board.Info->Water || HasSeen("help_mud")) return false;
  // A well is two cells wide and high, measured from the cell its token is attached to.
  const std::optional<Box> well = AreaOfKind(TipoToken::WaterWell, 2);
  const Box spring = Framed(board.WaterSourceSprite->Owner(), {{-52, -50}, {68, 50}});
  // The well is on the right.
  Explain("help_mud", {-20, ClearOf(spring).y});
  // With help off Explain has only recorded the tag. Darkening the board here would leave it dark,
  // as no bubble would be there to clear it.
  if (!PlayerData().ShowHelp) return true;
  RaiseKind(TipoToken::WaterWell);
  ShowHelpMask(spring);
  if (well) ShowHelpMask2(*well);
  return true;
}

// Unlocks the power-up that belongs to the current order, whether or not help is on. The order has
// to match exactly: at order 8 only the whirlwind is considered.
bool LevelTutorial::CheckUnlockedPowerups() {
  const struct {
    int Order;
    LevelPowerUps Kind;
    const char* Tag;
  } unlocks[] = {
      {2, LevelPowerUps::Shovel, "help_shovel"},
      {8, LevelPowerUps::Whirlwind, "help_whirlwind"},
      {14, LevelPowerUps::Lightning, "help_lightning"},
  };
  for (const auto& [order, kind, tag] : unlocks) {
    if (PlayerData().CurrentOrder != order) continue;
    // Sets the flag and reads its old value in one step. A power-up that was already unlocked, as
    // by a found item, is passed over without its help.
    if (std::exchange(Main::main->player().GetPowerUpSave(kind).Unlocked, true)) continue;
    // If the help was seen before, the power-up stays unlocked but the button isn't animated.
    if (!Explain(tag, OverBoard(-20))) continue;
    LevelPowerUp* button = LevelPowerUpBar::instance->GetPowerUp(kind);
    // With help off there is no bubble whose closing would remove the mask and arrow, so only the
    // button's own effect plays.
    if (PlayerData().ShowHelp) {
      ShowHelpMask(AreaOf(button->Owner()));
      ShowArrowHelp(TopOf(AreaOf(button->Owner())), kDown);
    }
    button->ShowUnlock();
    return true;
  }
  return false;
}

}  // namespace game
