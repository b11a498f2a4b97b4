/*
 * Keeps a plant's progress clock and shows it in a panel. AdvanceClock moves the time,
 * ShowProgress opens the panel, and OnUpdate refreshes it until the item's status is no longer a
 * planting one.
 */
#include "farm/plant_producer.h"

#include <algorithm>

#include "core/game_utils.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

std::string PlantProducer::TextProgress() const {
  if (!IsWorking()) return Translate("ready");
  return Format(Translate("readyin"), GameUtils::SecondsToTimeTextWithOutLabels(RoundToInt(EndTime - ProgressTime)));
}

void PlantProducer::DeSelect() { UIProgress->SetActive(false); }

void PlantProducer::Collect() {
  FarmItemBase::Collect();
  if (Tree2) Tree2->SetTrigger("Stop");
  Ready->Stop();
}

void PlantProducer::OnCreate() {
  FarmItemBase::OnCreate();
  UIProgress->SetActive(false);
}

void PlantProducer::OnUpdate() {
  // The clock isn't moved here, so skipping a hidden panel loses no progress.
  if (!UIProgress->ActiveSelf()) return;
  UIProgessBar->FillAmount = EndTime > 0 ? Clamp01(ProgressTime / EndTime) : 0;
  labelProgress->Set(TextProgress());
  if (!GameUtils::IsPlanting(Status())) UIProgress->SetActive(false);
}

bool PlantProducer::IsTree() const { return FarmItem->StoreItem->ItemCategory == ItemCategory::Tree; }

FarmItemStatus& PlantProducer::Status() const { return FarmItem->FarmItemStatus; }

// The clock stops at its end: 58 seconds plus 5 with an end of 60 gives 60, and IsWorking turns
// false.
void PlantProducer::AdvanceClock(float seconds) { ProgressTime = std::min(ProgressTime + seconds, EndTime); }

void PlantProducer::ShowProgress() {
  labelTitle->Set(FarmItem->StoreItem->LocalizedItemName());
  if (GameUtils::IsPlanting(Status())) ShowUI(UIProgress);
}

void PlantProducer::NudgeSign() {
  SpriteRenderer* sign = IsTree() ? FarmItem->TreeSignSprite : FarmItem->SignSprite;
  // An earlier nudge is brought to its end before the scale is read. Otherwise quick repeats would
  // each start from a shrunken sign and leave it smaller.
  tween::Complete(sign->Owner());
  tween::Scale(sign->Owner(), sign->Owner()->Scale() * 0.9f, 0.25f).SetEase(Ease::InOutBounce).SetLoops(2, Loop::Yoyo);
  sign->Color = kWhite;
}

}  // namespace game
