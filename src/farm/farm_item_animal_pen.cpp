/*
 * Runs a pen as a fixed list of slots: a slot is taken while its animal's object is active, and
 * counting, adding, removing and saving go by that flag. A tap reaches SelectAnimal, which stores
 * the animal, marks the item as selected and hands over to ShowSelectedAnimalUI, where the
 * animal's state decides between collecting, feeding and plain progress. OnUpdate comes back to
 * that choice when no tool or pop-up is up any more.
 */
#include "farm/farm_item_animal_pen.h"

#include <algorithm>

#include "core/game_utils.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "economy/store_button.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_progress_animal.h"
#include "farm/store_item.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

bool IsInPen(const FarmAnimal* animal) { return animal->Owner()->ActiveSelf(); }

}  // namespace

int FarmItemAnimalPen::TotalAnimals() const { return static_cast<int>(std::ranges::count_if(AnimalsList, IsInPen)); }

bool FarmItemAnimalPen::AddAnimal(bool hungry) {
  // Shuffling makes the first free slot found a random one. SelectedAnimal refers to the animal
  // and not to an index, so the new order does not disturb it.
  GameUtils::Shuffle(AnimalsList);
  const auto slot = std::ranges::find_if_not(AnimalsList, IsInPen);
  if (slot == AnimalsList.end()) return false;
  FarmAnimal* animal = *slot;
  PlaySound(AnimalSfx);
  // The slot's last animal may have left fed or ready.
  animal->Hungry = true;
  animal->ProductionCompleted = false;
  animal->Owner()->SetActive(true);
  if (!hungry) animal->CompleteProduction(false);
  UpdateCount();
  return true;
}

void FarmItemAnimalPen::SelectAnimal(FarmAnimal* animal) {
  game::FarmItem* selected = Farm::instance->FarmGrid->SelectedFarmItem;
  // Deselecting another pen gives the zoom back, so it comes first.
  if (selected && selected != FarmItem) selected->DeSelect(true);
  FrameWithCamera();
  if (SelectedAnimal == animal) return;
  AnimalProgress->labelTitle->Set(StoreItemProduces->LocalizedItemSpriteName());
  SetSelectedAnimal(animal);
  FarmItem->SetStatus(FarmStatus::Selected);
  ShowSelectedAnimalUI();
}

void FarmItemAnimalPen::SetSelectedAnimal(FarmAnimal* animal) {
  Farm::instance->FarmGrid->SelectedFarmItem = FarmItem;
  SelectedAnimal = animal;
}

void FarmItemAnimalPen::ShowSelectedAnimalUI() {
  if (FarmItem->DeselectTickCount > 0 || !SelectedAnimal) return;
  FarmItem->Menu->Owner()->SetActive(false);
  FarmItem->HideProductInfo();
  HideTools();
  // A finished animal gets only the collecting tool, a hungry one the feeding tool and the
  // progress pop-up, and a fed one the pop-up alone.
  if (SelectedAnimal->ProductionCompleted) return Farm::instance->DragCollectFood->Show(this, SelectedAnimal);
  if (SelectedAnimal->Hungry) Farm::instance->DragFood->Show(this, SelectedAnimal);
  AnimalProgress->Show(SelectedAnimal);
}

void FarmItemAnimalPen::RemoveSelectedAnimal() {
  if (!SelectedAnimal) return;
  // Switching the object off frees the slot. It comes before the save, because AddToRecord counts
  // the animals whose objects are active.
  SelectedAnimal->Owner()->SetActive(false);
  SelectedAnimal = nullptr;
  FarmItem->DeSelect(true);
  Farm::instance->Save();
  FarmItem->Select();
  UpdateCount();
}

void FarmItemAnimalPen::HidePopUp() { AnimalProgress->Hide(); }

bool FarmItemAnimalPen::NeedGlowDraggingItem() const {
  const StoreButton* dragged = StoreButton::DraggingStoreButton;
  // The pen glows only for its own kind of animal, under the pointer, with room left: at 4 of 5 it
  // glows, at 5 of 5 it does not.
  return dragged && dragged->StoreItem == StoreItemAnimal && Farm::instance->MouseOverFarmItem() == FarmItem &&
         TotalAnimals() < std::ssize(AnimalsList);
}

void FarmItemAnimalPen::ShowSelectedUI() {
  FrameWithCamera();
  UpdateCount();
  HideTools();
  if (!FarmItem->IsSelected()) return;
  Farm::instance->FarmGrid->SelectedFarmItem = FarmItem;
  DragToFarmItem::UpdateCanDragAll();
  ShowSelectedAnimalUI();
}

void FarmItemAnimalPen::DeSelect() {
  SelectedAnimal = nullptr;
  HideTools();
  Farm::instance->CameraZoom->ResetSavedCameraZoom();
}

void FarmItemAnimalPen::OnCreate() {
  FarmItemBase::OnCreate();
  // The slots start empty, and are cleared before UpdateCount so that the label begins at 0.
  for (FarmAnimal* animal : AnimalsList) animal->Owner()->SetActive(false);
  HidePopUp();
  UpdateCount();
}

void FarmItemAnimalPen::OnEnable() {
  FarmItemBase::OnEnable();
  SelectedAnimal = nullptr;
}

void FarmItemAnimalPen::OnUpdate() {
  UpdateGlow();
  const Farm& farm = *Farm::instance;
  // The animal's state has changed under the player's eyes: the tool for the new one takes over.
  if (SelectedAnimal && !farm.DragCollectFood->IsShown() && !farm.DragFood->IsShown() && !AnimalProgress->IsLive()) {
    ShowSelectedAnimalUI();
  }
}

void FarmItemAnimalPen::AddToRecord(FarmItemSave& record) const {
  for (const FarmAnimal* animal : AnimalsList) {
    // A pen with two hungry animals, one fed and two free slots adds 2 to the first count and 1 to
    // the second.
    if (IsInPen(animal)) ++(animal->Hungry ? record.QtdeAnimalsNotProducing : record.QtdeAnimalsProducing);
  }
}

void FarmItemAnimalPen::UpdateCount() {
  labelQtdeAnimals->Set(fmt::format("{}/{}", TotalAnimals(), AnimalsList.size()));
}

void FarmItemAnimalPen::HideTools() {
  Farm::instance->DragFood->HideFor(this);
  Farm::instance->DragCollectFood->HideFor(this);
  HidePopUp();
}

}  // namespace game
