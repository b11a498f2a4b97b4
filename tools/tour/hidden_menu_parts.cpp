/*
 * Finds the parts of the selected farm item's menu that a player could not see or reach in full.
 * The boxes of the menu's shown parts are compared with the screen and with what the display
 * draws, and each clash becomes a line of text. It reads the scene as it stands and changes
 * nothing.
 */
#include <algorithm>

#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_menu.h"
#include "platform/animation/animator.h"
#include "platform/render/graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "progression/farm_ui.h"
#include "tour/tour.h"

namespace game::tour {
namespace {

// What the heads-up display draws, with the name of the control or counter that each belongs to.
std::vector<std::pair<Box, std::string>> DisplayParts(const Session& session) {
  const FarmUI& ui = *Farm::instance->FarmUI;
  std::vector<Object*> shown{ui.btHide->Owner()};
  // A hidden display leaves only the button that brings it back.
  if (!ui.HideUI) {
    for (Object* part : ui.FarmAnimator->Owner()->Children()) shown.push_back(part);
  }
  std::vector<std::pair<Box, std::string>> parts;
  for (Object* part : shown) {
    for (const Graphic* graphic : part->GetAllInChildren<Graphic>()) {
      if (graphic->IsLive()) parts.emplace_back(session.BoxOf(graphic->Owner()), part->Name);
    }
  }
  return parts;
}

}  // namespace

std::vector<std::string> HiddenMenuParts(const Session& session) {
  const FarmItem* item = Farm::instance ? Farm::instance->FarmGrid->SelectedFarmItem.Get() : nullptr;
  if (!item || !item->FarmItemMenu) return {};
  const FarmItemMenu& menu = *item->FarmItemMenu;
  // The menu's buttons, and the name's bubble with its text.
  std::vector<const Object*> parts;
  for (const Object* holder : {menu.btRemove->Owner()->Parent(), menu.ProductInfo->Owner()}) {
    if (!holder->ActiveInScene()) continue;
    for (const Object* part : holder->Children()) {
      if (part->ActiveSelf()) parts.push_back(part);
    }
  }

  const Box screen{Vec2(0), ScreenSize()};
  const auto display = DisplayParts(session);
  std::vector<std::string> found;
  for (const Object* part : parts) {
    const Box place = session.BoxOf(part);
    // A part must lie wholly inside: one from x = -5 to 60 is cut to 0 to 60, which differs, so it
    // is reported.
    if (place.Intersection(screen) != place) found.push_back(fmt::format("{}: leaves the screen", PathOf(part)));
    for (const auto& [box, control] : display) {
      if (place.Intersection(box).Empty()) continue;
      found.push_back(fmt::format("{}: under {}", PathOf(part), control));
      // One control is enough, so a part gets at most two lines: one for the screen, one for the
      // display.
      break;
    }
  }
  return found;
}

}  // namespace game::tour
