/*
 * Answers whether storage has room, and slides an indicator of its contents in and out. Show
 * refreshes the picture, label and bar, then starts a countdown, and OnUpdate slides the indicator
 * out once that has run down. The player's ShowStorageInterface setting holds back the slide but
 * not the refresh.
 */
#include "economy/barn_silo.h"

#include <algorithm>

#include "core/main.h"
#include "economy/farm_storage.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace game {
namespace {
constexpr float kSecondsInSight = 5;
}

bool BarnSilo::IsThereEnoughSpace(int qtdeToAdd) const {
  // Goods not yet stored count as taken, so they can't be promised the same space twice. With a
  // maximum of 50, 40 stored, 5 in flight and 3 in the mill, 2 more fit but 3 don't.
  const int taken = PlayerData().StorageTotalItems() + CollectingItemsAnimating + WindmillProducing;
  return FarmStorage::StorageMaxItems() - taken >= qtdeToAdd;
}

void BarnSilo::Show() {
  Owner()->SetActive(true);
  Image->Sprite =
      Main::main->FarmSpriteAtlas.GetSprite(Format("barn_{0}", std::clamp(PlayerData().FarmSave.FarmLevel, 1, 4)));
  labelQtde->Set(FarmStorage::TotalText());
  FillBar->FillAmount = FarmStorage::FilledShare();
  if (!PlayerData().ShowStorageInterface) return;

  if (!Visible) {
    Visible = true;
    checkShowInterface->SetOn(true, false);
    // Ends a slide that is still running, so that two never move the indicator at once.
    tween::Complete(Owner());
    tween::AnchoredMoveX(Owner(), kInX, 1).SetEase(Ease::OutSine);
  }
  // Set on each allowed call, even when already in sight, so a stream of goods keeps extending the
  // stay.
  VisibleTickCount = kSecondsInSight;
}

void BarnSilo::UpdateQtdeFillAmmount() {
  labelQtde->Set(FarmStorage::TotalText());
  tween::Kill(FillBar);
  tween::Value(FillBar, &FillBar->FillAmount, FarmStorage::FilledShare(), 1);
}

void BarnSilo::ShowInterface(bool isOn) { PlayerData().ShowStorageInterface = isOn; }

void BarnSilo::OnEnable() { checkShowInterface->SetOn(PlayerData().ShowStorageInterface, false); }

void BarnSilo::OnUpdate() {
  if (!Visible) return;
  VisibleTickCount -= DeltaTime();
  if (VisibleTickCount >= 0) return;
  tween::Complete(Owner());
  tween::AnchoredMoveX(Owner(), kOutX, 1).SetEase(Ease::InSine);
  Visible = false;
}

}  // namespace game
