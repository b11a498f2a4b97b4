/*
 * Edits one order through toggles for its customer, colour and item. Show borrows the order and
 * sets the toggles from it, OnUpdate keeps the button and the label in step, and Ok writes the
 * chosen names back. BoardObjective marks the panel as in use, so Ok and Cancel clear it before
 * they close the dialog.
 */
#include "editor/panel_order.h"

#include "board/board.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "editor/editor_level_item.h"
#include "editor/editor_level_items.h"
#include "editor/editor_level_objectives.h"
#include "editor/quantity_step.h"
#include "platform/text/text.h"

namespace game {
namespace {

template <typename Choice>
void Choose(const std::vector<Choice>& choices, const std::string& name) {
  // A choice without a sprite is named "" too, so an empty name has to be ruled out or it would
  // switch such a choice on.
  for (const Choice& choice : choices) choice.Toggle->SetOn(!name.empty() && choice.Name() == name);
}

template <typename Choice>
const Choice* Chosen(const std::vector<Choice>& choices) {
  const auto found = std::ranges::find_if(choices, [](const Choice& choice) { return choice.Toggle->IsOn(); });
  return found == choices.end() ? nullptr : &*found;
}

}  // namespace

void PanelOrder::Show(game::BoardObjective* objective) {
  BoardObjective = objective;
  // This reads BoardObjective, and must come before Choose, which compares the names of the
  // sprites that are set here.
  UpdateTokens();
  Choose(Customers, objective->CustomerSpriteId);
  Choose(Tokens, objective->spriteId);
  Choose(AnimalItems, objective->spriteId);
  Dialogs::ShowDialog(Owner());
}

void PanelOrder::UpdateTokens() {
  const std::vector<std::string>& colours = Board::board->Info->AvailableTokens;
  for (std::size_t place = 0; place < Tokens.size(); ++place) {
    Tokens[place].Picture->Sprite = place < colours.size() ? Main::main->GetTokenSprite(colours[place]) : nullptr;
    Tokens[place].Toggle->Owner()->SetActive(place < colours.size());
  }
  for (ItemChoice& item : AnimalItems) {
    // The order's own quantity is added back: with 2 available and 3 in this order, Left is 5.
    const int own = BoardObjective->spriteId == item.Name() ? BoardObjective->Qtde : 0;
    item.Left = EditorLevelItems::instance->RowOf(item.Name())->QtdeAvailable() + own;
    item.Toggle->Owner()->SetActive(item.Left > 0);
    item.Label->Set(std::to_string(item.Left));
  }
}

bool PanelOrder::IsComplete() const {
  if (!BoardObjective || BoardObjective->Qtde <= 0 || !Chosen(Customers)) return false;
  const ItemChoice* item = Chosen(AnimalItems);
  // A colour has no upper limit, while an item must cover the whole quantity.
  return Chosen(Tokens) || (item && item->Left >= BoardObjective->Qtde);
}

void PanelOrder::OnUpdate() {
  if (!BoardObjective) return;
  btOk->Interactable = IsComplete();
  labelQtde->Set(std::to_string(BoardObjective->Qtde));
}

void PanelOrder::Plus() {
  if (BoardObjective) StepQuantity(BoardObjective->Qtde, 1);
}

void PanelOrder::Minus() {
  if (BoardObjective) StepQuantity(BoardObjective->Qtde, -1);
}

void PanelOrder::Ok() {
  if (!IsComplete()) return;
  const PictureChoice* token = Chosen(Tokens);
  BoardObjective->CustomerSpriteId = Chosen(Customers)->Name();
  // A colour wins if an item is switched on as well.
  BoardObjective->spriteId = token ? token->Name() : Chosen(AnimalItems)->Name();
  BoardObjective = nullptr;
  Dialogs::CloseDialog(Owner());
}

void PanelOrder::Cancel() {
  // The pointer is cleared before Remove, so that OnUpdate cannot reach an order that is gone.
  const game::BoardObjective* order = std::exchange(BoardObjective, nullptr);
  // Only an order that has never been confirmed is without a customer.
  if (order && order->CustomerSpriteId.empty()) EditorLevelObjectives::instance->Remove(order);
  Dialogs::CloseDialog(Owner());
}

}  // namespace game
