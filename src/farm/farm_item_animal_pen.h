#pragma once

#include <string>
#include <vector>

#include "farm/farm_item_base.h"

namespace game {

class FarmAnimal;
class FarmItemProgressAnimal;
class StoreItem;

// A pen for animals of one kind. A save keeps how many are hungry and how many are fed, and no time.
class FarmItemAnimalPen : public FarmItemBase {
 public:
  Ref<FarmItemProgressAnimal> AnimalProgress;
  const StoreItem* StoreItemProduces = nullptr;
  const StoreItem* StoreItemAnimal = nullptr;
  const StoreItem* StoreItemAnimalFood = nullptr;
  std::string AnimalSfx;
  // The term that says why it cannot be removed while animals live in it.
  std::string CannotDeleteTag;
  // Its slots. One whose object is off is free.
  std::vector<Ref<FarmAnimal>> AnimalsList;
  Ref<Text> labelQtdeAnimals;
  Ref<FarmAnimal> SelectedAnimal;

  int TotalAnimals() const;
  // Fills a free slot at random, and tells whether there was one. An animal that is not hungry has its product ready.
  bool AddAnimal(bool hungry);
  // The player has tapped it.
  void SelectAnimal(FarmAnimal* animal);
  void SetSelectedAnimal(FarmAnimal* animal);
  // Shows the tool and the pop-up that fit the selected animal's state.
  void ShowSelectedAnimalUI();
  void RemoveSelectedAnimal();
  void HidePopUp();

  bool NeedGlowDraggingItem() const override;
  void ShowSelectedUI() override;
  void DeSelect() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  void AddToRecord(FarmItemSave& record) const override;

 private:
  void UpdateCount();
  void HideTools();
};

}  // namespace game
