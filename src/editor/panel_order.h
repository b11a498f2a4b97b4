#pragma once

#include <vector>

#include "editor/picture_choice.h"

namespace game {

struct BoardObjective;

using OrderCustomerEditor = PictureChoice;

// The dialog in which an order gets its customer, its good and its quantity.
class PanelOrder : public Component {
 public:
  struct ItemChoice : PictureChoice {
    Ref<Text> Label;
    // How many of the item the other orders leave for this one.
    int Left = 0;
  };

  std::vector<OrderCustomerEditor> Customers;
  // One for each of the level's first colours.
  std::vector<PictureChoice> Tokens;
  std::vector<ItemChoice> AnimalItems;
  Ref<Text> labelQtde;
  Ref<Button> btOk;
  // Null while the panel is not open.
  game::BoardObjective* BoardObjective = nullptr;

  void Show(game::BoardObjective* objective);
  // These change the order at once.
  void Plus();
  void Minus();
  void Ok();
  // An order that has only just been added goes again.
  void Cancel();

  void OnUpdate() override;

 private:
  void UpdateTokens();
  bool IsComplete() const;
};

}  // namespace game
