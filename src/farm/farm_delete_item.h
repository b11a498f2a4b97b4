#pragma once

#include "core/prelude.h"

namespace game {

class FarmItem;
class FarmItemAnimalPen;
class StoreItem;

enum class DeleteKind { FarmItem, FarmAnimal };

// Asks before an item or an animal leaves the farm for a fifth of its price. A pen with animals in it has to stay.
class FarmDeleteItem : public Component {
 public:
  Ref<Text> labelTitle;
  Ref<Text> labelMessage;
  Ref<Image> Picture;
  Ref<Object> btYes;
  Ref<Object> btNo;
  Ref<Object> btClose;
  game::DeleteKind DeleteKind = game::DeleteKind::FarmItem;

  void Show(FarmItem* item);
  // The action refunds and removes the animal.
  void ShowAnimal(FarmItemAnimalPen* pen, Action deleteAction);
  void ConfirmDelete();

 private:
  void Ask(const StoreItem& entry);
  void OfferChoice(bool offer);

  Ref<FarmItem> item_;
  Action deleteAction_;
};

}  // namespace game
