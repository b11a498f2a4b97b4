#pragma once

#include "core/prelude.h"

namespace game {

class FarmAnimal;
class FarmItem;
class FarmItemDragWaterBucket;
class FarmItemProgress;
class FarmItemProgressAnimal;

enum class FarmSpeedUpType { FarmItem, FarmAnimal, FarmBeeHive };

// Offers to finish a production for a diamond. The offer holds only while the production is running.
class FarmSpeedUp : public Component {
 public:
  Ref<Text> labelTitle;
  Ref<Text> labelPrice;
  Ref<Text> labelProgress;
  Ref<Button> btConfirm;
  game::FarmSpeedUpType FarmSpeedUpType = game::FarmSpeedUpType::FarmItem;

  void Show(FarmItem* item, FarmItemDragWaterBucket* plant);
  // These actions take the diamond themselves.
  void ShowAnimal(FarmAnimal* animal, Action action, FarmItemProgressAnimal* popUp);
  // For the hive and for a slot of the mill.
  void ShowBeeHive(Action action, FarmItemProgress* progress);
  void ConfirmSpeedUp();

  void OnUpdate() override;

 private:
  void Open(game::FarmSpeedUpType type, const std::string& title, int price);
  bool IsProducing() const;
  std::string TimeLeft() const;

  Ref<FarmItem> item_;
  Ref<FarmItemDragWaterBucket> plant_;
  Ref<FarmItemProgressAnimal> animalPopUp_;
  Ref<FarmItemProgress> progress_;
  Action action_;
};

}  // namespace game
