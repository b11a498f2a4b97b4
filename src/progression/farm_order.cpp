/*
 * Fills an order's product rows from the loaded level and decides whether it can be played.
 * Objectives and level items both get their row through rowFor, and CanPlay holds only if each
 * filled row agrees.
 */
#include "progression/farm_order.h"

#include <algorithm>

#include "board/board_save_load.h"
#include "core/main.h"
#include "farm/farm.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "progression/farm_order_product.h"
#include "progression/farm_orders.h"

namespace game {

void FarmOrder::SetOrderNumber(int order) {
  OrderNumber = order;
  labelOrderNumber->Set(std::to_string(order));
}

void FarmOrder::Select(bool selected) {
  // Being deselected needs no action here.
  if (selected) Farm::instance->FarmOrders->Select(this);
}

bool FarmOrder::ShowOrder(const std::vector<Ref<FarmOrderProduct>>& rows) {
  BoardSaveLoad& level = BoardSaveLoad::Instance();
  bool sound = true;
  // A good that is asked for twice shares a row, so that the sum is checked against the storage.
  const auto rowFor = [&](const std::string& sprite) -> FarmOrderProduct* {
    const StoreItem* good = FarmOrderProduct::GoodOf(sprite);
    // Takes the first row that is free or already holds this good. Rows fill from the front, so a
    // good in use is met before a free row; they must arrive empty.
    const auto row = std::ranges::find_if(rows, [good](FarmOrderProduct* it) { return !it->Good || it->Good == good; });
    if (good && row != rows.end()) return *row;
    LogWarning("Order {} cannot be played: it asks for \"{}\", which is {}", OrderNumber, sprite,
               good ? "one good too many" : "not a good of the farm");
    sound = false;
    return nullptr;
  };

  CanPlay = true;
  for (const BoardObjective& goal : level.Objetives.Orders) {
    if (!goal.Exists() || goal.CustomerSpriteId.empty()) continue;
    // &= still calls the right side after a failure, so the remaining rows are filled too.
    if (FarmOrderProduct* row = rowFor(goal.spriteId)) CanPlay &= row->SetObjective(goal);
  }
  for (const BoardAnimalItem& item : level.LevelItems.Items) {
    if (item.Qtde <= 0) continue;
    if (FarmOrderProduct* row = rowFor(item.Item)) CanPlay &= row->SetLevelItem(item);
  }
  // The nugget takes a row left over, if there is one, and has no say in whether the order can be
  // played.
  const auto spare = std::ranges::find_if(rows, [](FarmOrderProduct* row) { return !row->Good; });
  if (level.Objetives.EarthGoldNugget.Exists() && spare != rows.end()) {
    (*spare)->SetExtraObjective(level.Objetives.EarthGoldNugget, "gold_nugget_small");
  }

  // The cheat key overrides rows that said no, but not a demand that found no row.
  return sound && (CanPlay || (Main::main->isCheatEnabled() && input::KeyHeld("Left Ctrl")));
}

}  // namespace game
