#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class FarmOrder;
class FarmOrderProduct;

// The dialog in which an order is chosen, checked against the storage and played.
class FarmOrders : public Component {
 public:
  // Set while it is open.
  inline static Ref<FarmOrders> instance;

  std::vector<Ref<FarmOrder>> FarmOrdersList;
  std::vector<Ref<FarmOrderProduct>> FarmOrderProducts;
  Ref<Button> btPlay;
  Ref<Text> labelCurrentOrder;
  Ref<Image> Customer;
  // What stands in for the detail panel, and the line that says whether the order can be played.
  Ref<Text> labelHint;
  Ref<Text> labelStatus;
  // Of the detail panel, with the triggers "Show" and "Hide".
  Ref<platform::Animator> Animator;
  // The pop-up over the row under the pointer.
  Ref<CanvasGroup> Info;
  Ref<Text> labelInfoTitle;
  Ref<Text> labelInfoMissing;
  Ref<Text> labelInfoEnough;
  Ref<FarmOrder> CurrentFarmOrder;
  // The detail panel is shown.
  bool Visible = false;

  void Show();
  void Select(FarmOrder* farmOrder);
  void ShowInfo(const FarmOrderProduct* row);
  void HideInfo();
  void Play();
  // Hands over to the order's level, if that can be read. A replay takes no goods and pays no experience.
  static void StartOrder(int order, bool replay);

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static bool ReadOrder(int order);
};

}  // namespace game
