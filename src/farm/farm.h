#pragma once

#include <vector>

#include "core/farm_save.h"
#include "core/prelude.h"
#include "farm/mouse_over.h"

namespace platform {
class RectGrid;
}

namespace game {

class BarnSilo;
class BoardSaveLoad;
class CameraZoom;
class DragCollect;
class DragCollectFood;
class DragFood;
class DragToFarmItem;
class DragWaterBucket;
class FarmAnimal;
class FarmDeleteItem;
class FarmGrid;
class FarmLevelUp;
class FarmOrders;
class FarmSpeedUp;
class FarmStorage;
class FarmTutorial;
class FarmUI;
class FarmUpgrade;
class FarmWindmill;
class frameStore;
class LevelUI;
class OrderBoard;
class StoreButton;
class UIWater;

// The farm scene's controller, through which its parts reach one another. It places the saved items, writes them back
// before every save, and hands over to a level. Its object is off while a level is played, and all of the farm with it.
class Farm : public Component {
 public:
  // Set as soon as it exists, so that it holds while the scene is being built and created.
  inline static Ref<Farm> instance;
  Farm() { instance = this; }

  Ref<game::FarmUI> FarmUI;
  Ref<Object> FarmCanvas;
  Ref<Image> Diamonds;
  Ref<game::UIWater> UIWater;
  Ref<game::BarnSilo> BarnSilo;
  Ref<game::FarmTutorial> FarmTutorial;

  Ref<LevelUI> LevelInterface;
  // A level's background fades in below it.
  Ref<Object> LevelBackground;

  Ref<game::frameStore> frameStore;
  Ref<game::FarmStorage> FarmStorage;
  Ref<game::FarmOrders> FarmOrders;
  Ref<game::FarmUpgrade> FarmUpgrade;
  Ref<game::FarmDeleteItem> FarmDeleteItem;
  Ref<game::FarmSpeedUp> FarmSpeedUp;
  Ref<game::FarmLevelUp> FarmLevelUp;
  Ref<Object> formMenu;

  Ref<game::CameraZoom> CameraZoom;
  Ref<Camera> FarmCamera;
  Ref<Camera> FarmCameraFront;
  Ref<Camera> FarmUICamera;
  Ref<platform::RectGrid> RectGrid;
  Ref<game::FarmGrid> FarmGrid;

  Ref<game::OrderBoard> OrderBoard;
  Ref<game::FarmWindmill> FarmWindmill;
  Ref<Object> WaterWell;
  Ref<SpriteRenderer> WellWater;

  Ref<game::DragWaterBucket> DragWaterBucket;
  Ref<game::DragCollect> DragCollect;
  Ref<game::DragCollectFood> DragCollectFood;
  Ref<game::DragFood> DragFood;

  // The producers of the placed items: the loaded ones in the save's order, then the bought ones.
  std::vector<Ref<FarmItemBase>> FarmItems;
  // The producers that the scene placed. They have no entry and are never saved.
  std::vector<Ref<FarmItemBase>> FarmItemsAlreadyOnBoard;

  // The item of a purchase until its drop has settled, and the store entry whose picture is being dragged.
  Ref<FarmItem> DraggingItem;
  Ref<StoreButton> DraggingStoreItem;
  bool MovingItem = false;
  // The camera stands still until the pointer is released.
  bool NeedMouseUp = false;
  // The tool that keeps the camera from panning.
  Ref<DragToFarmItem> BlockDragCamera;
  game::FarmSelectablesMouseOver FarmSelectablesMouseOver;
  FarmItemMouseOver FarmItemsMouseOver;

  // The point of the interface that lies over a point of the farm.
  Vec3 FarmCameraToUICamera(Vec3 farmPoint) const;
  Vec3 CenterPosition() const;
  // The pointer in the farm camera's own plane.
  Vec3 CurrentMousePosition() const;
  FarmItem* MouseOverFarmItem() const;
  bool CanDragCamera() const;
  // The store is open.
  bool UIVisible() const;

  // Fades to the level whose header has been read, and starts it. A second call during the fade does nothing.
  void PlayLevel(const BoardSaveLoad& currentLevel);
  bool IsHandingOver() const { return handingOver_; }
  // The well was tapped: a water level when the water is low, else a word from Vessa.
  void MoreWater(Object* waterWell);
  void ShowBarnSiloFull();

  // Rebuilds the farm record's item list. It does nothing before the load and while the farm is off.
  void Save();
  void Load();

  void ShowStorage();
  void ShowOrders();
  void ShowFarmUpgrade();
  void Options();
  void Menu();
  void MainMenu();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool LoadItem(const FarmItemSave& record);
  void EnterLevel(bool water);
  void UpdateWellWater();
  void UpdateAnimalHover();

  Ref<FarmAnimal> lastMouseOverFarmAnimal_;
  // Records that could not be placed. They stay in the save, for a version of the game that knows them.
  std::vector<FarmItemSave> skippedRecords_;
  bool loaded_ = false;
  bool handingOver_ = false;
};

}  // namespace game
