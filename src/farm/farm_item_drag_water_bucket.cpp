/*
 * Waters a plant and grows it until it can be harvested. A bucket dropped on a thirsty plant pays
 * the water and sets UsingWater; AnimateCrop3Steps or AnimateTree then runs BeginGrowth, steps
 * through the stages with Enter and WaitUntilNotSkip, and ends in Ripen. The saved status decides
 * which stages still play, so the same routine also resumes a half-grown plant. OnUpdate only
 * follows the status, changing soil, sign and ready effect to match.
 */
#include "farm/farm_item_drag_water_bucket.h"

#include "core/main.h"
#include "economy/drag_collect.h"
#include "economy/drag_water_bucket.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

constexpr float kSoakSeconds = 2;
constexpr float kFadeSeconds = 1;

// Accepts null, as not every plant has all three pictures. The running fade is killed first, or it
// would overwrite the alpha set here.
void SetPicture(SpriteRenderer* picture, bool shown) {
  if (!picture) return;
  tween::Kill(picture);
  picture->Color = WithAlpha(kWhite, shown ? 1 : 0);
  picture->Owner()->SetActive(shown);
}

// Needs a picture, unlike SetPicture. The alpha goes back to 0 after SetPicture has made it 1, so
// the fade starts from nothing.
void FadeIn(SpriteRenderer* picture) {
  SetPicture(picture, true);
  picture->Color.a = 0;
  tween::Fade(picture, 1, kFadeSeconds);
}

void FadeOut(SpriteRenderer* picture) {
  SetPicture(picture, true);
  tween::Fade(picture, 0, kFadeSeconds).OnComplete({picture, [picture] { picture->Owner()->SetActive(false); }});
}

void Bounce(Object* object, Vec3 factor, float upSeconds, float downSeconds) {
  // A second tap during a bounce would read a stretched scale as the resting one and leave the
  // object that size.
  if (tween::IsTweening(object)) return;
  const Vec3 rest = object->Scale();
  tween::Scale(object, rest * factor, upSeconds).SetEase(Ease::OutBounce);
  tween::Scale(object, rest, downSeconds).SetDelay(upSeconds);
}

}  // namespace

bool FarmItemDragWaterBucket::CanShowWaterBucket() const {
  return Status() == FarmItemStatus::NeedWater || Status() == FarmItemStatus::Collecting;
}

// UsingWater stops the bucket from charging twice for one growth, and the comparison keeps the
// stored water from going below zero.
bool FarmItemDragWaterBucket::NeedWaterNow() const {
  return !UsingWater && Status() == FarmItemStatus::NeedWater &&
         PlayerData().FarmSave.Water >= FarmItem->StoreItem->Water;
}

void FarmItemDragWaterBucket::ShowSelectedUI() {
  ShowProgress();
  if (UsingWater) return;
  if (CanShowWaterBucket()) Farm::instance->DragWaterBucket->Show(this, nullptr);
  if (Status() == FarmItemStatus::Ready) Farm::instance->DragCollect->Show(this, nullptr);
}

void FarmItemDragWaterBucket::Select() {
  if (Status() != FarmItemStatus::NeedWater) return;
  if (IsTree()) {
    Bounce(FarmItem->Plants, {1, 1.3f, 1}, 0.5f, 0.2f);
  } else {
    Bounce(Sign()->Owner()->Parent(), Vec3(1.2f), 1, 0.3f);
  }
  FarmItem->SetStatus(FarmStatus::Selected);
}

void FarmItemDragWaterBucket::DisableItemsStartDrag() {
  Farm::instance->DragWaterBucket->Hide();
  Farm::instance->DragCollect->Hide();
}

void FarmItemDragWaterBucket::ExecuteArrivedOnItem(Vec3) {
  // Set even when the plant takes no water.
  Farm::instance->NeedMouseUp = true;
  if (!NeedWaterNow()) return;
  PlayerData().FarmSave.Water -= FarmItem->StoreItem->Water;
  FarmItem->SetDeselectOnMouseRelease();
  UsingWater = true;
  NudgeSign();
  WaterParticleSystem->Owner()->SetActive(true);
  WaterParticleSystem->Play();
  UpdateFarmItemStatus();
  Farm::instance->FarmTutorial->CheckTutorials();
}

// The new status matches no later Enter call, so once skip_ has ended the current wait, the
// remaining stages only advance the clock and the routine falls through to Ripen. A tree has one
// stage fewer, hence Status2.
void FarmItemDragWaterBucket::SkipAndFinishItemProgress() {
  if (!DoingSkipableOperation) return;
  Status() = IsTree() ? FarmItemStatus::Status2 : FarmItemStatus::Status3;
  skip_ = true;
}

// Gives a tree that is switched on again the trigger that AnimateTree gave it, so it keeps moving.
// Crops have neither animator.
void FarmItemDragWaterBucket::OnEnable() {
  PlantProducer::OnEnable();
  if (Tree1 && DoingSkipableOperation) Tree1->SetTrigger("Animate");
  if (Tree2 && Status() == FarmItemStatus::Ready) Tree2->SetTrigger("Animate");
}

void FarmItemDragWaterBucket::OnUpdate() {
  PlantProducer::OnUpdate();
  const FarmItemStatus status = Status();
  // The rest runs only on a change of status.
  if (std::exchange(shownStatus_, status) == status) return;
  FarmItem->Field->Sprite = status == FarmItemStatus::NeedWater ? DrySoil : WetSoil;
  // The sign's parent is active again from Collecting on, but BeginGrowth left it transparent;
  // FarmItem::ShowHarvest fades it back in.
  Sign()->Owner()->Parent()->SetActive(status != FarmItemStatus::Ready);
  Ready->Owner()->SetActive(status == FarmItemStatus::Ready || status == FarmItemStatus::Collecting);
}

SpriteRenderer* FarmItemDragWaterBucket::Sign() const {
  return IsTree() ? FarmItem->TreeSignSprite : FarmItem->SignSprite;
}

Routine FarmItemDragWaterBucket::AnimateCrop3Steps() {
  // With a Time of 61 each half is 30 seconds, so 2 of soaking, 30, 30 and 1 of fading make 63,
  // which is the EndTime set in BeginGrowth.
  const float halfTime = static_cast<float>(FarmItem->StoreItem->Time - 1) / 2;
  // One that is loaded ripe ends at once, when the story must not yet judge a farm whose other plots are missing.
  const bool loadedRipe = Status() >= FarmItemStatus::Status3;
  SetPicture(FarmItem->Plant, false);
  co_await BeginGrowth();
  if (Enter(FarmItemStatus::Watering, FarmItemStatus::Status1, halfTime)) {
    FadeIn(FarmItem->Plant);
    co_await WaitUntilNotSkip(halfTime);
  }
  if (Enter(FarmItemStatus::Status1, FarmItemStatus::Status2, halfTime)) {
    FadeOut(FarmItem->Plant);
    FadeIn(FarmItem->Plant2);
    co_await WaitUntilNotSkip(halfTime);
  }
  if (Enter(FarmItemStatus::Status2, FarmItemStatus::Status3, kFadeSeconds)) {
    FadeOut(FarmItem->Plant2);
    FadeIn(FarmItem->Plant3);
    co_await WaitUntilNotSkip(kFadeSeconds);
  }
  Ripen(FarmItem->Plant3);
  if (!skip_ && !loadedRipe) Farm::instance->FarmTutorial->CheckTutorials();
}

Routine FarmItemDragWaterBucket::AnimateTree() {
  const auto growTime = static_cast<float>(FarmItem->StoreItem->Time - 1);
  co_await BeginGrowth();
  if (Enter(FarmItemStatus::Watering, FarmItemStatus::Status1, growTime)) {
    Tree1->SetTrigger("Animate");
    co_await WaitUntilNotSkip(growTime);
  }
  if (Enter(FarmItemStatus::Status1, FarmItemStatus::Status2, kFadeSeconds)) {
    FadeOut(FarmItem->Plant);
    FadeIn(FarmItem->Plant2);
    co_await WaitUntilNotSkip(kFadeSeconds);
  }
  // Outside the stages, so that a tree that was skipped or loaded ripe also changes over to its
  // second animator.
  Tree1->SetTrigger("Stop");
  Tree2->SetTrigger("Animate");
  Ripen(FarmItem->Plant2);
}

Routine FarmItemDragWaterBucket::BeginGrowth() {
  DoingSkipableOperation = true;
  skip_ = false;
  ProgressTime = 0;
  EndTime = static_cast<float>(FarmItem->StoreItem->Time) + kSoakSeconds;
  // The first picture is left to the caller: a crop hides it until the soak is over, while a tree
  // shows it from the start.
  SetPicture(FarmItem->Plant2, false);
  SetPicture(FarmItem->Plant3, false);

  const bool justWatered = Enter(FarmItemStatus::NeedWater, FarmItemStatus::Watering, kSoakSeconds);
  for (SpriteRenderer* part : {Sign(), Sign()->Owner()->Parent()->Get<SpriteRenderer>()}) {
    tween::Kill(part);
    // A plant resumed from a save has no sign to fade, so it vanishes at once.
    if (!justWatered) part->Color.a = 0;
    tween::Fade(part, 0, kFadeSeconds);
  }
  if (justWatered) co_await WaitUntilNotSkip(kSoakSeconds);
}

// With a Time of 61, a crop loaded at Status1 is not due for the first two calls, which count 2
// and 30 seconds as passed. The third is due, so it goes on to Status2 with 32 of 63 seconds done.
bool FarmItemDragWaterBucket::Enter(FarmItemStatus from, FarmItemStatus to, float seconds) {
  const bool due = Status() == from;
  if (due) Status() = to;
  if (!due) AdvanceClock(seconds);
  return due;
}

Routine FarmItemDragWaterBucket::WaitUntilNotSkip(float seconds) {
  // The test includes the end, so a wait of 0 seconds still takes one frame.
  for (float waited = 0; waited <= seconds && !skip_; waited += DeltaTime()) {
    AdvanceClock(DeltaTime());
    co_await NextFrame();
  }
}

// Ends each growth, whether waited out, skipped or loaded. SetPicture also cuts off fades that are
// still running, leaving just the ripe picture. The status must change after the sound's test,
// which needs the old one.
void FarmItemDragWaterBucket::Ripen(SpriteRenderer* ripe) {
  for (SpriteRenderer* picture : {FarmItem->Plant.Get(), FarmItem->Plant2.Get(), FarmItem->Plant3.Get()}) {
    SetPicture(picture, picture == ripe);
  }
  // A plant that was saved ripe keeps quiet.
  if (Status() != FarmItemStatus::Ready) PlaySound("sfx_ready", 0.5f);
  Status() = FarmItemStatus::Ready;
  ProgressTime = EndTime;
  UsingWater = false;
  DoingSkipableOperation = false;
  Ready->Play();
}

}  // namespace game
