#pragma once

#include "core/prelude.h"
#include "platform/ui/slider.h"

namespace game {

class FarmProduct;
class StoreItem;

// The box in the storage dialog in which the player chooses how much of a good to throw away, and confirms it.
class FarmStorageProductInfo : public Component {
 public:
  Ref<platform::CanvasGroup> CanvasGroup;
  Ref<Text> labelTitle, labelQtde, labelConfirm, labelConfirmButton;
  Ref<Image> ProductImage;
  // Its two pages.
  Ref<Object> frameDelete, frameInfo;
  // The share of the stored quantity to delete.
  Ref<platform::Slider> Slider;
  const game::StoreItem* StoreItem = nullptr;
  Ref<game::FarmProduct> FarmProduct;
  int QtdeToDelete = 0;

  int MaxToDelete() const;
  void Show(const game::StoreItem* item, game::FarmProduct* farmProduct);
  void UpdateQtdeToDelete(float share);
  void ShowDeleteConfirmation();
  void ConfirmYes();
  void ConfirmNo();
  void Close();

 private:
  void SetQtdeToDelete(int qtde);
  // The box takes no input while it fades.
  void FadeAway(Action then);
};

}  // namespace game
