/*
 * Keeps the farm's display up to date and tells other code how much of the screen it covers.
 * OnUpdate reads the badges from the player's record each frame, so whoever changes a counter need
 * not report it. ShowHideUI sets HideUI, which the hide button's animator follows and FreeArea
 * consults. FreeArea starts from the whole screen and cuts the visible parts away one after
 * another.
 */
#include "progression/farm_ui.h"

#include <algorithm>
#include <vector>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/form_shop.h"
#include "farm/farm.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

// Room left between the display, or the screen's edge, and what floats over the farm, in pixels.
constexpr float kClearance = 6;

// The parent is switched rather than the label, so the badge's background goes too. At zero the
// old text stays, unseen.
void ShowBadge(Text* label, int count) {
  label->Owner()->Parent()->SetActive(count > 0);
  if (count > 0) label->Set(std::to_string(count));
}

// Where the object and everything that it holds lie on the screen.
std::optional<Box> DrawnBox(const Object* object) {
  std::optional<Box> box = ScreenBoxOf(object);
  for (const Object* part : object->Children()) {
    const std::optional<Box> inner = part->ActiveSelf() ? DrawnBox(part) : std::nullopt;
    if (box && inner) box = Box{glm::min(box->Min, inner->Min), glm::max(box->Max, inner->Max)};
  }
  return box;
}

// The area less what lies beyond one side of the box, the side that leaves the most of it.
Box CutAway(const Box& area, const Box& box) {
  // For an area from (6, 6) to (1274, 714) and a box from (0, 300) to (100, 400), the strip to the
  // right keeps 1174 by 708, the one above 1268 by 314, the one below 1268 by 294 and the left one
  // nothing, so the right one is returned.
  if (area.Intersection(box).Empty()) return area;
  const Box sides[] = {{{box.Max.x, area.Min.y}, area.Max},
                       {area.Min, {box.Min.x, area.Max.y}},
                       {{area.Min.x, box.Max.y}, area.Max},
                       {area.Min, {area.Max.x, box.Min.y}}};
  return *std::ranges::max_element(sides, {},
                                   [](const Box& side) { return side.Empty() ? 0.0f : side.Size().x * side.Size().y; });
}

}  // namespace

void FarmUI::ShowBook() {
  const auto pointAtIt = [] { FarmTutorial::instance->Highlight(FarmTutorial::instance->ArrowBook); };
  // The arrow waits for the end of the slide, so that it points at a button that has come to rest.
  tween::AnchoredMoveX(btBook, kBookPlace.x, 0.5f).SetEase(Ease::OutSine).OnComplete({this, pointAtIt});
}

void FarmUI::ShowHideUI(bool hide) {
  HideUI = hide;
  FarmAnimator->SetFlag("Visible", !hide);
  auto* group = FarmAnimator->Owner()->Get<CanvasGroup>();
  // A hidden display must neither react nor catch presses meant for the farm behind it.
  group->Interactable = group->BlocksPointer = !hide;
}

void FarmUI::ShowShopInApp() { Dialogs::ShowDialog(Main::main->formShop->Owner()); }

Vec3 FarmUI::FarmCameraToUiCameraPos(Vec3 position) const { return Farm::instance->FarmCameraToUICamera(position); }

Box FarmUI::FreeArea() const {
  // The hide button counts even while the rest is hidden, as it is what brings the display back.
  std::vector<const Object*> shown{btHide->Owner()};
  const Object* hud = FarmAnimator->Owner();
  if (!HideUI && hud->ActiveInScene()) {
    for (const Object* part : hud->Children()) {
      if (part->ActiveSelf()) shown.push_back(part);
    }
  }
  Box free{Vec2(kClearance), ScreenSize() - kClearance};
  for (const Object* part : shown) {
    if (const std::optional<Box> box = DrawnBox(part)) {
      // The box grows by the clearance before the cut, so the gap is kept beside each part as well
      // as at the screen's edge. Each cut works on what the last one left.
      free = CutAway(free, {box->Min - kClearance, box->Max + kClearance});
    }
  }
  return free;
}

void FarmUI::OnEnable() {
  // Until "dialog3" has been shown the book waits beyond the left edge, at -73, from where
  // ShowBook slides it to 77.
  if (!FarmTutorial::AlreadyShowed("dialog3")) btBook->SetAnchoredPosition({-73, kBookPlace.y});
}

void FarmUI::OnUpdate() {
  PlayerSaveData& data = PlayerData();
  btHide->SetFlag("HideUI", HideUI);
  ShowBadge(labelNewQuests, data.NewQuests + data.NewQuestsToClaim);
  ShowBadge(labelNewItems, static_cast<int>(data.NewItemsUnlocked.size()));

  // Everything below is for cheats, so work that normal play needs belongs above this return.
  if (!Main::main->isCheatEnabled()) return;
  if (input::KeyPressed("W")) data.FarmSave.Water = 0;
  if (input::KeyPressed("F1")) Main::main->player().UnlockOrders(1);
}

}  // namespace game
