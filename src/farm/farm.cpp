/*
 * Runs the farm scene and hands over to a level. Enabling the object subscribes Save, refills the
 * well and counts down to an advert. MoreWater leads through PlayLevel, which fades in the level's
 * background, to EnterLevel, which saves the farm, starts the level and switches this object off;
 * handingOver_ keeps a second call out meanwhile. OnUpdate tracks hovering, the selection and what
 * blocks the camera, and CanDragCamera sums up the latter for the camera.
 */
#include "farm/farm.h"

#include "board/board_save_load.h"
#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "economy/drag_collect.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
#include "economy/farm_storage.h"
#include "economy/farm_upgrade.h"
#include "economy/farm_windmill.h"
#include "economy/frame_store.h"
#include "economy/store_button.h"
#include "economy/video_ads_helper.h"
#include "farm/farm_animal.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "level/collect_water.h"
#include "level/level.h"
#include "level/level_ui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "progression/arrow_help.h"
#include "progression/farm_orders.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
// The well starts a water level below this share of its capacity.
constexpr float kLowWater = 0.2f;
constexpr int kEntriesPerAdvert = 2;

// A game that was left in the middle of the opening tells it again from the start.
void RestartUnfinishedOpening() {
  const auto showed = &FarmTutorial::AlreadyShowed;
  // The list is kept if dialog3 was shown, and dialog2 as well wherever dialog1 was.
  if (!showed("dialog3") || (showed("dialog1") && !showed("dialog2"))) PlayerData().FarmDialogs.clear();
}

void RefillWell() {
  FarmSave& save = PlayerData().FarmSave;
  // Any amount that waits fills the well completely, and is set to 0 so that the next entry does
  // not fill it again.
  if (save.WaterToCollect <= 0) return;
  save.WaterToCollect = 0;
  save.Water = Main::main->player().MaxWater();
}

void CountDownToAdvert() {
  // NoAds ends the test before the countdown is touched. After an advert the counter is 2, so the
  // next entry passes without one and the entry after that shows another.
  if (Main::main->SaveData.NoAds || --Main::EventsToShowAd > 0) return;
  Main::EventsToShowAd = kEntriesPerAdvert;
  Main::main->VideoAdsHelper->ShowAd();
}

}  // namespace

void Farm::OnCreate() { LevelInterface->Owner()->SetActive(false); }

void Farm::OnEnable() {
  Main::main->BeforeSave.Add(this, &Farm::Save);
  PlayMusic("farm");
  RestartUnfinishedOpening();
  Dialogs::CloseModals();
  RefillWell();
  CountDownToAdvert();
}

void Farm::OnStart() { Load(); }

void Farm::OnDisable() {
  // The test covers a Main that is already gone when the farm is switched off.
  if (Main::main) Main::main->BeforeSave.Remove(this);
}

void Farm::OnUpdate() {
  // With two or more fingers down, hovering is dropped and the rest of the frame's work is left
  // out.
  if (input::TouchCount() >= 2) {
    FarmGrid->FarmItemMouseOver = nullptr;
    lastMouseOverFarmAnimal_ = nullptr;
    return;
  }
  if (!input::MouseHeld()) NeedMouseUp = false;
  // An object that was hidden while it held the block would otherwise keep CanDragCamera false.
  if (BlockDragCamera && !BlockDragCamera->Owner()->ActiveInScene()) BlockDragCamera = nullptr;
  FarmWindmill->UpdateSlots();
  UpdateWellWater();
  MovingItem = DraggingItem || DraggingStoreItem;

  // Of the scene's own buildings only the mill stays selected.
  const FarmItem* selected = FarmGrid->SelectedFarmItem;
  if (selected && !selected->StoreItem && selected->Owner() != FarmWindmill->Owner())
    FarmGrid->SelectedFarmItem = nullptr;
  if (!Dialogs::IsThereAnyVisible() && !FarmGrid->SelectedFarmItem) UpdateAnimalHover();
}

void Farm::UpdateWellWater() {
  const bool dry = PlayerData().FarmSave.Water <= 0;
  Object* water = WellWater->Owner();
  // The tween test keeps the fade from starting anew each frame. Water that returns during the
  // fade has to wait: the object goes off at the end, and the next frame switches it on and fades
  // it in.
  if (water->ActiveSelf() && dry && !tween::IsTweening(WellWater)) {
    tween::Fade(WellWater, 0, kFadeSeconds).OnComplete({water, [water] { water->SetActive(false); }});
  } else if (!water->ActiveSelf() && !dry) {
    water->SetActive(true);
    tween::Fade(WellWater, 1, kFadeSeconds);
  }
}

void Farm::UpdateAnimalHover() {
  auto* animal = dynamic_cast<FarmAnimal*>(FarmSelectablesMouseOver.FarmSelectableMouseOverList[0].Get());
  // The info is shown once when the pointer comes to an animal, not in each frame. Other
  // selectables count as no animal, so coming back from one shows it again.
  if (animal == lastMouseOverFarmAnimal_) return;
  lastMouseOverFarmAnimal_ = animal;
  if (!animal) return;
  FarmItem* pen = animal->Owner()->GetInParents<FarmItem>();
  pen->ShowProductInfo(animal, pen->StoreItemAnimalPen->LocalizedItemName());
}

Vec3 Farm::FarmCameraToUICamera(Vec3 farmPoint) const {
  // The viewport's fractions carry the point from one camera to the other, and its depth is
  // dropped.
  return FarmUICamera->ViewportToWorld({Vec2(FarmCamera->WorldToViewport(farmPoint)), 0});
}

Vec3 Farm::CenterPosition() const { return FarmGrid->CenterPosition(); }

Vec3 Farm::CurrentMousePosition() const { return FarmGrid->CurrentMousePosition(); }

FarmItem* Farm::MouseOverFarmItem() const { return FarmGrid->FarmItemMouseOver; }

bool Farm::CanDragCamera() const {
  return !UIVisible() && !DragWaterBucket->IsShown() && !DragFood->IsShown() && !BlockDragCamera;
}

bool Farm::UIVisible() const { return frameStore->Visible; }

void Farm::MoreWater(Object* waterWell) {
  // This ends a bounce that is still running, so that the new one starts from the resting size.
  tween::Complete(waterWell);
  tween::Scale(waterWell, {1, 0.8f, 1}, 0.25f).SetEase(Ease::InOutBack).SetLoops(2, Loop::Yoyo);
  PlaySound("sfx_splash");
  if (handingOver_) return;

  PlayerSaveData& data = PlayerData();
  const float held = static_cast<float>(data.FarmSave.Water) + static_cast<float>(CollectWater::TotalCollectWater);
  // With a capacity of 100 the limit is 20: a total of 20 brings the warning, and 19 goes on to
  // the level.
  if (static_cast<float>(Main::main->player().MaxWater()) * kLowWater <= held) {
    FarmTutorial->formDialog->Show("waterwarning", DialogCharacter::Vessa);
    return;
  }
  Level::ReplayingOrder = false;
  BoardSaveLoad& reader = BoardSaveLoad::Instance();
  // The level's info is enough here, as PlayLevel reads no more than its background and its water
  // flag.
  if (!reader.Load(data.CurrentWaterLevel, /*water=*/true, /*onlyLoadInfo=*/true)) return;
  Main::main->Save();
  PlayLevel(reader);
  data.FarmSave.AlreadyShowedHowToGetWater = true;
}

void Farm::PlayLevel(const BoardSaveLoad& currentLevel) {
  if (handingOver_ || !IsLive()) return;
  handingOver_ = true;
  Main::main->SetBlockedUITickCount(kFadeSeconds);
  FarmTutorial->ArrowWater->Deactivate();

  // The water flag is copied, because the action runs after the fade, when currentLevel may have
  // changed or gone.
  const Action enter{this, [this, water = currentLevel.Info.Water] { EnterLevel(water); }};
  Object* picture =
      Instantiate(fmt::format("Prefabs/Backgrounds/bk{}", currentLevel.Info.Background), {.Parent = LevelBackground});
  // A missing picture skips the fade but not the level.
  if (!picture) return enter();
  picture->SetLocalPosition(Vec3(0))->SetLayer(LevelBackground->Layer());
  auto* graphic = picture->GetInChildren<Graphic>();
  graphic->Color = WithAlpha(kWhite, 0);
  tween::Fade(graphic, 1, kFadeSeconds).OnComplete(enter);
}

void Farm::EnterLevel(bool water) {
  handingOver_ = false;
  if (FarmGrid->SelectedFarmItem) FarmGrid->SelectedFarmItem->DeSelect(true);
  // Saves that are written during the level hold the farm as it is now.
  Save();
  LevelInterface->Owner()->SetActive(true);
  LevelInterface->Level->StartLevel(water);
  // The picture that PlayLevel faded in has done its work once the level has started.
  LevelBackground->DestroyChildrenNow();
  // This brings on OnDisable, which unsubscribes Save, so the farm has to be saved before it.
  Owner()->SetActive(false);
  LogInfo("Playing a level");
}

void Farm::ShowBarnSiloFull() {
  DragWaterBucket->Hide();
  DragCollect->Hide();
  formDialog* box = FarmTutorial->formDialog;
  // A box that is already open is left as it is, so repeated calls do not restart it.
  if (!box->IsActive()) box->Show("storagefull", DialogCharacter::Sam);
}

void Farm::ShowStorage() { FarmStorage->Show(); }

void Farm::ShowOrders() { FarmOrders->Show(); }

void Farm::ShowFarmUpgrade() { Dialogs::ShowDialog(FarmUpgrade->Owner()); }

void Farm::Options() { Dialogs::ShowDialog(Main::main->formOptions.Get()); }

void Farm::Menu() { Dialogs::ShowDialog(formMenu.Get()); }

void Farm::MainMenu() {
  // The save comes before the scene is replaced, while the farm's Save is still subscribed.
  Main::main->SaveNow();
  LoadingScreen::LoadLevel("mainmenu");
}

}  // namespace game
