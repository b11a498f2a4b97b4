/*
 * Ties a palette row to its item through the row's sprite alone: its name finds the item's record
 * and the item's orders, and the sprite itself is matched against the tokens on the board.
 */
#include "editor/editor_level_item.h"

#include <algorithm>

#include "board/board.h"
#include "editor/board_editor.h"
#include "platform/text/text.h"
#include "tokens/token.h"

namespace game {
namespace {

void ShowCount(Text* label, int count) {
  label->Set(std::to_string(count));
  label->Owner()->SetActive(count > 0);
}

}  // namespace

BoardAnimalItem& EditorLevelItem::Item() const { return Board::board->BoardAnimalsItems->GetItem(Image->Sprite->Name); }

void EditorLevelItem::Count() const {
  // Compares sprite pointers, not names, so a token counts only if it shares this very sprite
  // object.
  const auto isThisItem = [this](const Token* token) { return token->ItemSprite->Sprite == Image->Sprite; };
  Item().QtdeInLevel = static_cast<int>(std::ranges::count_if(Board::board->AnimalsItemsList, isThisItem));
}

int EditorLevelItem::QtdeAvailable() const {
  // With a total of 8 and orders for 5 and 4, the result is -1.
  int available = Item().QtdeTotal();
  for (const BoardObjective& order : Board::board->Objectives->Orders) {
    if (order.spriteId == Image->Sprite->Name) available -= order.Qtde;
  }
  return available;
}

void EditorLevelItem::Click() {
  BoardEditor::instance->ActiveOperation = EditorOperation::LevelItem;
  BoardEditor::instance->ActiveLevelItem = Image->Sprite;
}

void EditorLevelItem::Plus() { ++Item().Qtde; }

// Stops at 0, where OnFixedUpdate hides the label.
void EditorLevelItem::Minus() { Item().Qtde = std::max(Item().Qtde - 1, 0); }

void EditorLevelItem::OnFixedUpdate() {
  ShowCount(labelLevel, Item().QtdeInLevel);
  ShowCount(labelToAppear, Item().Qtde);
}

}  // namespace game
