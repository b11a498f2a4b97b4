/*
 * Shows one row of an order: its picture, an amount and, for a good from the storage, whether
 * there is enough of it. Demands add up in Need until Hide empties the row, so a row is hidden
 * before it is filled for another order. Hovering passes the row to the open orders dialog for its
 * pop-up.
 */
#include "progression/farm_order_product.h"

#include "board/board_save_load.h"
#include "core/main.h"
#include "farm/store_item.h"
#include "farm/store_items.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "progression/farm_orders.h"

namespace game {

const StoreItem* FarmOrderProduct::GoodOf(std::string sprite) {
  constexpr std::string_view kTokenPrefix = "tk_";
  // The search resumes where the prefix was cut, so repeats go too: "tk_tk_egg" becomes "egg".
  for (auto at = sprite.find(kTokenPrefix); at != std::string::npos; at = sprite.find(kTokenPrefix, at)) {
    sprite.erase(at, kTokenPrefix.size());
  }
  return Main::main->StoreItems->GetStoreItem(sprite);
}

bool FarmOrderProduct::SetObjective(const BoardObjective& goal) { return Need(goal.spriteId, goal.Qtde); }

bool FarmOrderProduct::SetLevelItem(const BoardAnimalItem& item) { return Need(item.Item, item.Qtde); }

bool FarmOrderProduct::Need(const std::string& sprite, int qtde) {
  Good = GoodOf(sprite);
  // Two demands for one good share a row, so the last answer counts: with 4 stored, needing 3
  // gives true, and 2 more make it 5 and false.
  Qtde += qtde;
  QtdeStored = Good->QtdeStored();
  const bool covered = QtdeStored >= Qtde;

  Owner()->Name = Good->Name;
  Owner()->SetActive(true);
  Image->Sprite = Main::main->GetTokenSprite(sprite);
  labelQtde->Set(Format(covered ? "<color=#008506>{0}</color>/{1}" : "<color=red>{0}</color>/{1}", QtdeStored, Qtde));
  Check->Owner()->SetActive(covered);
  return covered;
}

void FarmOrderProduct::SetExtraObjective(const BoardObjective& goal, const std::string& sprite) {
  Owner()->Name = sprite;
  Owner()->SetActive(true);
  Image->Sprite = Main::main->GetTokenSprite(sprite);
  labelQtde->Set(std::to_string(goal.Qtde));
}

void FarmOrderProduct::Hide() {
  Good = nullptr;
  Qtde = 0;
  Check->Owner()->SetActive(false);
  Owner()->SetActive(false);
}

void FarmOrderProduct::OnPointerEnter(PointerEvent&) {
  // An extra objective leaves Qtde at 0 and Good null, so this test also keeps ShowInfo from using
  // a null good.
  if (FarmOrders::instance && Qtde > 0) FarmOrders::instance->ShowInfo(this);
}

void FarmOrderProduct::OnPointerExit(PointerEvent&) {
  if (FarmOrders::instance) FarmOrders::instance->HideInfo();
}

}  // namespace game
