/*
 * Paces the farm's story and points the player at what each line is about. CheckTutorials drives
 * it: while the farm is busy it retries through one delayed routine, and otherwise it shows the
 * next due step. CheckDialog opens a line, Highlight then adds arrows and moves the view, and
 * OnLateUpdate keeps the mask's holes on their targets until the line closes. Progress is read
 * from the tags in the player's FarmDialogs, which the gates for collecting and watering test as
 * well.
 */
#include "progression/farm_tutorial.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/farm_space.h"
#include "farm/store_item.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "progression/arrow_anchor.h"
#include "progression/farm_ui.h"
#include "progression/quest_schedule.h"

namespace game {

namespace {

constexpr float kHoleMargin = 10;
// The middle of what the story box leaves free.
constexpr Vec2 kClearPlace{40, 70};

// Clear of the speaker and the story box, of the buttons at the right, and of the top row with room for an arrow.
bool IsInClearView(const Box& frame) {
  // Coordinates run from the middle of the canvas. On one of 1280 by 720, the whole frame must lie
  // between -180 and 500 across and between -130 and 240 upwards.
  const Vec2 half = CanvasSize() / 2.0f;
  return frame.Min.x > -180 && frame.Min.y > 230 - half.y && frame.Max.x < half.x - 140 && frame.Max.y < half.y - 120;
}

}  // namespace

bool FarmTutorial::AlreadyShowed(std::string_view tag) {
  const auto& shown = PlayerData().FarmDialogs;
  return std::ranges::find(shown, tag) != shown.end();
}

void FarmTutorial::OnEnable() {
  // A flag left set from before would make CheckAgainIn start nothing, and the checks would not
  // resume.
  checkPending_ = false;
  CheckAgainIn(0.1f);
  // No check tries the level-up's lines, and a level or a restart may have come between the level-up and its line.
  if (AlreadyShowed("dialog7")) CheckLevelUpTutorial();
}

void FarmTutorial::CheckTutorials() {
  CheckExtraQuestsAndOrders();
  // While a level is played the story rests; coming back runs the check.
  if (!IsLive()) return;
  // Steps shown now could collide with a drag, a dialog or an open line, so the check is put off
  // rather than dropped.
  if (IsFarmBusy()) {
    CheckAgainIn(1);
  } else {
    ShowFirstDueStep();
  }
}

void FarmTutorial::CheckExtraQuestsAndOrders() { quest_schedule::ReleaseDueDays(); }

bool FarmTutorial::IsLineActive() const { return formDialog->IsActive(); }

bool FarmTutorial::IsFarmBusy() const {
  const Farm* farm = Farm::instance;
  return farm->DraggingItem || farm->DraggingStoreItem || farm->IsHandingOver() || Main::main->IsUiBlocked() ||
         Dialogs::IsThereAnyVisible() || IsLineActive();
}

void FarmTutorial::CheckAgainIn(float seconds) {
  // At most one check is pending. A request made meanwhile is dropped even if it is for sooner:
  // 0.1 seconds asked during a wait of 1 still waits for that one.
  if (!std::exchange(checkPending_, true)) StartRoutine(CheckAfter(seconds));
}

Routine FarmTutorial::CheckAfter(float seconds) {
  co_await Seconds(seconds);
  // Cleared before the check, which may ask for the next one itself; the other way round that
  // request would be dropped and the retries would end.
  checkPending_ = false;
  CheckTutorials();
}

bool FarmTutorial::CheckDialog(const std::string& tag, DialogCharacter speaker, Action onShow, Action onHide) {
  if (AlreadyShowed(tag) || IsLineActive() || !IsLive() || Farm::instance->IsHandingOver()) return false;
  // Targets of the previous line must not get holes in this one. Highlight therefore has to come
  // after this, from onShow or later.
  highlighted_.clear();
  formDialog->Show(tag, speaker, std::move(onShow), std::move(onHide));
  return true;
}

bool FarmTutorial::ShowPanelOnce(const std::string& tag, Dialog* panel, float delay) {
  if (AlreadyShowed(tag)) return false;
  // Recorded before the panel opens, so a second call during the delay does not show it twice.
  PlayerData().FarmDialogs.push_back(tag);
  Dialogs::ShowDialog(panel, delay);
  return true;
}

void FarmTutorial::Highlight(ArrowHelp* arrow, float arrowDelay) {
  const ArrowAnchor* anchor = ArrowAnchor::Of(arrow);
  // Without a target there is no frame to cut a hole around, so neither the arrow nor the hole
  // appears.
  if (!anchor->Target) return;
  arrow->Show(arrowDelay);
  highlighted_.push_back(arrow);
  BringIntoView(anchor);
}

// A target in a scrolling list is scrolled to, one on the display brings the display back if it
// was hidden, and one on the farm moves the camera unless it is already in clear view.
void FarmTutorial::BringIntoView(const ArrowAnchor* anchor) {
  Farm* farm = Farm::instance;
  if (auto* list = anchor->Target->GetInParents<ScrollView>()) {
    list->Reveal(anchor->Target);
  } else if (!anchor->TargetIsOnFarm()) {
    farm->FarmUI->ShowHideUI(false);
  } else if (const Box frame = anchor->TargetFrame(); !IsInClearView(frame)) {
    // Farm units for one canvas unit, as the orthographic size is half the height of the view. A
    // target centred at (240, 70) is 200 canvas units right of kClearPlace, so the step is 200
    // times this, turned into a move along the ground.
    const float zoom = farm->FarmCamera->OrthographicSize / (kCanvasHeight / 2);
    const Vec3 step = GroundStep((frame.At(anchor::kCenter) - kClearPlace) * zoom);
    CameraFocus->SetPosition(farm->CameraZoom->Owner()->Position() + step - CameraZoom::kObjectOffset);
    farm->CameraZoom->MoveCameraToObject = CameraFocus;
  }
}

bool FarmTutorial::Distracts(const ArrowHelp* arrow) const {
  return formDialog->IsLive() && arrow->ArrowType == ArrowType::Default &&
         std::ranges::none_of(highlighted_, [arrow](const ArrowHelp* own) { return own == arrow; });
}

// The frames are taken anew each frame, since the camera or a list may still be moving. A target
// of 100 by 60 gets a hole of 120 by 80. From the third on, targets would overwrite the second
// hole.
void FarmTutorial::OnLateUpdate() {
  if (!IsLineActive()) highlighted_.clear();
  for (std::size_t hole = 0; hole < highlighted_.size(); ++hole) {
    const Box frame = ArrowAnchor::Of(highlighted_[hole])->TargetFrame();
    const Vec2 size = frame.Size() + 2 * kHoleMargin;
    if (hole == 0) {
      formDialog->ShowMask(size, frame.At(anchor::kCenter));
    } else {
      formDialog->ShowMask2(size, frame.At(anchor::kCenter));
    }
  }
}

bool FarmTutorial::CanCollectFarmItem() const { return AlreadyShowed("dialog5"); }

// Watering pauses between "dialog5" and "dialog6", the stretch in which collecting has just been
// allowed.
bool FarmTutorial::CanWaterNow() const { return !AlreadyShowed("dialog5") || AlreadyShowed("dialog6"); }

std::vector<FarmItemBase*> FarmTutorial::TomatoFields() const {
  std::vector<FarmItemBase*> fields;
  for (FarmItemBase* item : Farm::instance->FarmItems) {
    if (item && item->FarmItem->StoreItem->Name == "tomato" && fields.size() < 2) fields.push_back(item);
  }
  return fields;
}

bool FarmTutorial::AllTomatosWithWaterAndOneReady() const {
  const auto fields = TomatoFields();
  const auto any = [&fields](FarmItemStatus status) {
    return std::ranges::any_of(fields, [status](FarmItemBase* it) { return it->FarmItem->FarmItemStatus == status; });
  };
  // One plot ready and one growing is enough; one ready and one dry is not. A farm without
  // tomatoes passes, so a step that waits for this is not held up for good.
  return fields.empty() || (!any(FarmItemStatus::NeedWater) && any(FarmItemStatus::Ready));
}

bool FarmTutorial::AllTomatosWereCollected() const {
  // Also true with no tomato plots.
  return std::ranges::all_of(TomatoFields(), [](FarmItemBase* field) { return field->CollectedCount > 0; });
}

bool FarmTutorial::OrderCompleted(int order) const { return PlayerData().OrderInfo(order).Completed(); }

int FarmTutorial::TotalOrdersCompleted() const {
  return static_cast<int>(std::ranges::count_if(PlayerData().Orders, &OrderInfo::Completed));
}

}  // namespace game
