#include <algorithm>

#include "economy/drag_collect.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
#include "economy/farm_windmill.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/farm_item_menu.h"
#include "farm/farm_selectable.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/farm_ui.h"
#include "tour/tour.h"

namespace game::tour {
namespace {

using Parts = std::vector<std::pair<Box, std::string>>;

// What the heads-up display draws, with the name of the control or counter that each belongs to.
Parts DisplayParts(const Session& session) {
  const FarmUI& ui = *Farm::instance->FarmUI;
  std::vector<Object*> shown{ui.btHide->Owner()};
  if (!ui.HideUI) {
    for (Object* part : ui.FarmAnimator->Owner()->Children()) shown.push_back(part);
  }
  Parts parts;
  for (Object* part : shown) {
    for (const Graphic* graphic : part->GetAllInChildren<Graphic>()) {
      if (graphic->IsLive()) parts.emplace_back(session.BoxOf(graphic->Owner()), part->Name);
    }
  }
  return parts;
}

// The shown buttons of the menu of the item that a tool or the menu is for, and its name's bubble with its text.
std::vector<const Object*> MenuParts(const FarmItem& item) {
  std::vector<const Object*> parts;
  if (!item.FarmItemMenu) return parts;
  const FarmItemMenu& menu = *item.FarmItemMenu;
  for (const Object* holder : {menu.btRemove->Owner()->Parent(), menu.ProductInfo->Owner()}) {
    if (!holder->ActiveInScene()) continue;
    for (const Object* part : holder->Children()) {
      if (part->ActiveSelf()) parts.push_back(part);
    }
  }
  return parts;
}

Box Grown(const Box& box, float by) { return {box.Min - by, box.Max + by}; }

bool Meet(const Box& a, const Box& b) { return !a.Intersection(b).Empty(); }

// What the box runs into: the screen's edge, the display or one of the menu's parts.
std::optional<std::string> InTheWay(const Box& box, const Parts& display, const Parts& menu) {
  const Box screen{Vec2(0), ScreenSize()};
  if (box.Intersection(screen) != box) return "leaves the screen";
  for (const Parts* parts : {&display, &menu}) {
    for (const auto& [place, name] : *parts) {
      if (Meet(box, place)) return fmt::format("{} {}", parts == &display ? "under" : "covers", name);
    }
  }
  return std::nullopt;
}

// A tool that is shown, with its picture, its arrow, its count and its hint, where each is drawn now: the four beside
// the selected thing, and the feed tiles of the mill's panel.
std::vector<std::pair<const DragToFarmItem*, Parts>> ShownTools(const Session& session) {
  const Farm& farm = *Farm::instance;
  std::vector<const DragToFarmItem*> tools{farm.DragCollect, farm.DragCollectFood, farm.DragFood, farm.DragWaterBucket};
  for (const DragToFarmItem* tile : farm.FarmWindmill->ListDragToFarmItem) tools.push_back(tile);
  std::vector<std::pair<const DragToFarmItem*, Parts>> shown;
  for (const DragToFarmItem* tool : tools) {
    if (!tool->Owner()->ActiveInScene() || !tool->FarmItem) continue;
    std::vector<const Object*> drawn{tool->ItemToDrag->Owner()};
    if (tool->Arrow) drawn.push_back(tool->Arrow->Owner());
    if (tool->labelQtde) drawn.push_back(tool->labelQtde->Owner()->Parent());
    if (tool->HelpCanvas) drawn.push_back(tool->HelpCanvas->Owner());
    Parts parts;
    for (const Object* part : drawn) {
      if (part->ActiveInScene()) parts.emplace_back(session.BoxOf(part), PathOf(part));
    }
    shown.emplace_back(tool, std::move(parts));
  }
  return shown;
}

Parts MenuPartsOf(const Session& session, const FarmItem& item) {
  Parts menu;
  for (const Object* part : MenuParts(item)) {
    menu.emplace_back(session.BoxOf(part), fmt::format("{}/{}", part->Parent()->Name, part->Name));
  }
  return menu;
}

// What the tool stands beside: its item, or the animal that it serves.
Object* TargetOf(const DragToFarmItem& tool) {
  return tool.FarmSelectable ? tool.FarmSelectable->Owner() : tool.FarmItem->FarmItem->Owner();
}

}  // namespace

void ToolWatch::Look(const Session& session) {
  const Farm* farm = Farm::instance;
  if (!farm || !farm->Owner()->ActiveInScene()) {
    seen_.clear();
    return;
  }
  const auto note = [this](std::string finding) {
    if (std::ranges::count(found_, finding) == 0) found_.push_back(std::move(finding));
  };
  const Camera& camera = *farm->FarmCamera;
  std::vector<Seen> now;
  for (const auto& [tool, parts] : ShownTools(session)) {
    // One that follows the pointer, or that has a fixed place in a panel, does not stand beside its item.
    if (!tool->MoveToItemPosition || farm->BlockDragCamera == tool) continue;
    // While the zoom changes, everything on the farm is scaled.
    const Seen seen{
        tool->Owner(), TargetOf(*tool),
        Vec2(camera.WorldToScreen(tool->Owner()->Position()) - camera.WorldToScreen(tool->TargetPosition())),
        camera.OrthographicSize};
    const auto before = std::ranges::find_if(seen_, [&](const Seen& last) {
      return last.Tool == seen.Tool && last.Target == seen.Target && last.Zoom == seen.Zoom;
    });
    if (before != seen_.end() && glm::distance(before->FromTarget, seen.FromTarget) > 0.5f) {
      note(fmt::format("{}: moves on the screen other than with its item", PathOf(tool->Owner())));
    }
    now.push_back(seen);

    const Parts menu = MenuPartsOf(session, *tool->FarmItem->FarmItem);
    // Also while the camera brings the item in, when the tool may still lie off the screen.
    for (const auto& [box, path] : parts) {
      for (const auto& [place, name] : menu) {
        if (Meet(box, place)) note(fmt::format("{}: covers {}", path, name));
      }
    }
  }
  seen_ = std::move(now);
}

std::vector<std::string> ToolWatch::Take() { return std::exchange(found_, {}); }

std::vector<std::string> HiddenMenuParts(const Session& session) {
  const FarmItem* item = Farm::instance ? Farm::instance->FarmGrid->SelectedFarmItem.Get() : nullptr;
  if (!item) return {};
  const Parts display = DisplayParts(session);
  std::vector<std::string> found;
  for (const Object* part : MenuParts(*item)) {
    if (const auto wrong = InTheWay(session.BoxOf(part), display, {})) {
      found.push_back(fmt::format("{}: {}", PathOf(part), *wrong));
    }
  }
  return found;
}

std::vector<std::string> MisplacedTools(const Session& session) {
  if (!Farm::instance) return {};
  const Camera& camera = *Farm::instance->FarmCamera;
  const Parts display = DisplayParts(session);
  std::vector<std::string> found;
  for (const auto& [tool, parts] : ShownTools(session)) {
    const Parts menu = MenuPartsOf(session, *tool->FarmItem->FarmItem);
    bool clear = true;
    for (const auto& [box, path] : parts) {
      if (const auto wrong = InTheWay(box, display, menu)) {
        found.push_back(fmt::format("{}: {}", path, *wrong));
        clear = false;
      }
    }
    // Put aside only where its own place is not well inside the display's free area, or comes near the menu or the
    // name, and by more than the arrow's nod.
    const Vec2 away =
        Vec2(camera.WorldToScreen(tool->Owner()->Position())) - Vec2(camera.WorldToScreen(tool->NaturalPlace()));
    const Vec2 middle(camera.WorldToViewport(tool->FarmItem->FarmItem->CenterPosition()));
    if (!tool->MoveToItemPosition || !clear || glm::length(away) < 1 || glm::clamp(middle, 0.0f, 1.0f) != middle) {
      continue;
    }
    constexpr float kRoom = 16;
    const Box free = Farm::instance->FarmUI->FreeArea();
    const bool roomy = std::ranges::all_of(parts, [&, &menu = menu](const auto& part) {
      const Box place = Grown({part.first.Min - away, part.first.Max - away}, kRoom);
      return place.Intersection(free) == place && !InTheWay(place, {}, menu);
    });
    if (roomy)
      found.push_back(fmt::format("{}: stands {:.0f} px off its item", PathOf(tool->Owner()), glm::length(away)));
  }
  return found;
}

}  // namespace game::tour
