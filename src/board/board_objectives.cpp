/*
 * Counts progress towards a level's goals and decides when all are met. A piece is counted in two
 * steps: while it flies it is in QtdeCompletedAnimating, and Add1Found moves it to QtdeCompleted
 * when it lands. The table kFixed lets Completed and Fields walk the fixed goals in one loop, with
 * the orders handled after them.
 */
#include "board/board_objectives.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "level/level_goal.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

const Sprite* SpriteOrNone(const std::string& name) {
  return name.empty() ? nullptr : Main::main->GetTokenSprite(name);
}

}  // namespace

bool BoardObjective::ExistsIsActiveAndNotCompleted() const {
  // Flying pieces count here: with Qtde 10, 7 landed and 3 flying, no more are wanted, though
  // Completed() is still false. Board::board must be set.
  return Board::board->Status == BoardStatus::bsPlaying && QtdeCompleted + QtdeCompletedAnimating < Qtde && Exists() &&
         LevelGoal && LevelGoal->Owner()->ActiveSelf();
}

void BoardObjective::Add1Found() {
  ++QtdeCompleted;
  // The piece must have been added to this count at take-off; the sum of the two then stays the
  // same on landing.
  --QtdeCompletedAnimating;
  if (AnimalItem) ++AnimalItem->QtdeCompleted;
}

void BoardObjective::CompleteOrder() {
  QtdeCompleted = Qtde;
  QtdeCompletedAnimating = 0;
  if (AnimalItem) AnimalItem->QtdeCompleted = AnimalItem->Qtde;
}

// A goal of 3 pays 90 for an animal item or bucket and 6 otherwise, also when no row is linked.
int BoardObjective::GoldBonus() const { return Qtde * (LevelGoal && LevelGoal->IsAnimalItemOrBucket() ? 30 : 2); }

const Sprite* BoardObjective::GetSprite() const { return SpriteOrNone(spriteId); }

const Sprite* BoardObjective::GetCustomerSprite() const { return SpriteOrNone(CustomerSpriteId); }

void BoardObjective::Fields(Archive& a) {
  a("Qtde", Qtde);
  a("spriteId", spriteId);
  a("CustomerSpriteId", CustomerSpriteId);
  // A goal is linked to its level item when the level starts, so the stored copy is only for other readers.
  BoardAnimalItem item = AnimalItem ? *AnimalItem : BoardAnimalItem{};
  // On reading, just this local copy is filled and then dropped, so AnimalItem keeps its link.
  a("AnimalItem", item);
}

// A new fixed goal needs an entry here, or it is neither checked nor stored. The array size has to
// match: a missing entry would leave a null member pointer.
const std::array<BoardObjectives::Fixed, 10> BoardObjectives::kFixed{{
    {"GoldTile", &BoardObjectives::GoldTile},
    {"Grass", &BoardObjectives::Grass},
    {"Box", &BoardObjectives::Box},
    {"Earth", &BoardObjectives::Earth},
    {"EarthGoldNugget", &BoardObjectives::EarthGoldNugget},
    {"Chain", &BoardObjectives::Chain},
    {"Ice", &BoardObjectives::Ice},
    {"Rock", &BoardObjectives::Rock},
    {"Imp", &BoardObjectives::Imp},
    {"Metal", &BoardObjectives::Metal},
}};

bool BoardObjectives::Completed() const {
  // A goal that is not set passes, as 0 >= 0, so it does not hold the level up.
  if (!std::ranges::all_of(kFixed, [this](const Fixed& fixed) { return (this->*fixed.Goal).Completed(); }))
    return false;
  if (!std::ranges::all_of(Orders, &BoardObjective::Completed)) return false;
  const Board* board = Board::board;
  return !board || !board->Info->WaterSource || !board->BoardTabWaterWell || board->BoardTabWaterWell->Water;
}

void BoardObjectives::Fields(Archive& a) {
  for (const auto& [name, goal] : kFixed) a(name, this->*goal);
  a("Orders", Orders);
}

}  // namespace game
