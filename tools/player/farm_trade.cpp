/*
 * Plays the farm's buying, moving, feeding, upgrading and discarding through a Session's pointer.
 * Success is read from the game's state after the gesture, not from the taps having been made.
 * Buying relies on a held button: PullOut presses on the picture in the store and leaves the
 * button down, the item is carried over the ground, and the caller releases it before closing the
 * store. Names are looked up in the catalogue first, and one that is not there throws Stuck.
 */
#include "player/farm_trade.h"

#include <algorithm>
#include <vector>

#include "core/main.h"
#include "economy/farm_storage.h"
#include "economy/farm_storage_product_info.h"
#include "economy/farm_windmill.h"
#include "economy/farm_windmill_feed_slot.h"
#include "economy/frame_store.h"
#include "economy/frame_store_tab.h"
#include "economy/store_button.h"
#include "economy/store_tab_content.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/store_items.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "player/farm_hand.h"

namespace game {
namespace {

using farm_hand::ReadStory;

// Callers compare the address of this entry with the pointers that store buttons, pens and mill
// slots hold, so it must stay a reference into the catalogue; a copy would match none of them.
const StoreItem& Entry(std::string_view name) {
  const StoreItem* entry = Main::main->StoreItems->GetStoreItem(name);
  if (!entry) throw Stuck(fmt::format("the catalogue has no \"{}\"", name));
  return *entry;
}

void CloseStore(Session& session) {
  if (Farm::instance->frameStore->Visible) session.Tap("frameStore/btClose");
  session.Wait(0.6f);
}

// Takes the picture at that point out of the panel, if the store allows it.
void PullOut(Session& session, Vec2 picture) {
  session.MoveTo(picture);
  session.Press();
  session.Glide(ScreenSize() * Vec2(0.62f, 0.5f));
  session.Wait(0.1f);
}

// Points all over the view, from that one outwards.
std::vector<Vec2> PlacesInView(Vec2 first) {
  // A grid of 25 by 25 points, 3% of the screen apart. It reaches 36% to each side of the middle,
  // so from 14% to 86% of the width and height.
  std::vector<Vec2> places;
  for (int column = -12; column <= 12; ++column) {
    for (int row = -12; row <= 12; ++row) places.push_back(Vec2(column, row) * 0.03f * ScreenSize());
  }
  for (Vec2& place : places) place += ScreenSize() / 2.0f;
  // Height counts double: a place 50 pixels above the start ranks with one 100 pixels beside it.
  std::ranges::stable_sort(places, {}, [first](Vec2 place) { return glm::length((place - first) * Vec2(1, 2)); });
  return places;
}

// MoveTo runs a frame, so the item can follow the pointer before its position is judged. When no
// place is free this ends at the last one tried and does not say so; callers find out from the
// item's state.
void CarryToFreePlace(Session& session, const FarmItem* item, Vec3 near) {
  for (const Vec2 place : PlacesInView(farm_hand::PointOf(near))) {
    session.MoveTo(place);
    if (item->IsOnValidPosition()) return;
  }
}

void VisitBuilding(Session& session, std::string_view name) {
  ReadStory(session);
  farm_hand::Deselect(session);
  farm_hand::TapBuilding(session, name);
  session.Wait(0.5f);
  ReadStory(session);
}

void Dismiss(Session& session, std::string_view closeButton) {
  session.Tap(closeButton);
  session.Wait(1);
}

}  // namespace

Vec2 OpenStoreAt(Session& session, std::string_view name) {
  const StoreItem& entry = Entry(name);
  frameStore* store = Farm::instance->frameStore;
  ReadStory(session);
  if (!store->Visible) session.Tap("btStore");
  session.Wait(0.6f);
  ReadStory(session);

  const StoreTabContent* page = store->StoreTabs.at(static_cast<std::size_t>(entry.ItemCategory));
  if (!page->StoreTab->TabToggle()->IsOn()) session.Tap(session.PointOf(page->StoreTab->Owner()));
  session.Wait(0.1f);
  const auto button =
      std::ranges::find(page->StoreButtons, &entry, [](const StoreButton* each) { return each->StoreItem; });
  if (button == page->StoreButtons.end()) throw Stuck(fmt::format("the store does not sell \"{}\"", name));

  const Object* picture = (*button)->StoreItemImageBase->Owner();
  farm_hand::ScrollTo(session, picture);
  // Worked out after the scroll, which may have moved the picture.
  return session.PointOf(picture);
}

FarmItem* BuyItem(Session& session, std::string_view name, std::optional<Vec3> near) {
  // Where to look next when the view is full, in steps along the ground.
  constexpr Vec3 kLooks[] = {{0, 0, 0}, {1500, 0, 0}, {0, 0, 1500}, {-1500, 0, 0}, {0, 0, -1500}};
  const Vec3 home = near.value_or(Farm::instance->CenterPosition());
  for (const Vec3 look : kLooks) {
    ReadStory(session);
    farm_hand::Deselect(session);
    farm_hand::BringIntoView(session, home + look);
    PullOut(session, OpenStoreAt(session, name));
    const Ref<FarmItem> item = Farm::instance->DraggingItem;
    // Settled before the release, because item may be null after it. A refusal ends the search,
    // while an item that was not paid for leads on to the next look, with the store opened afresh.
    const bool refused = !item;
    if (!refused) CarryToFreePlace(session, item, home + look);
    session.Release();
    CloseStore(session);
    if (refused || (item && item->IsPaid())) return item;
  }
  return nullptr;
}

bool BuyAnimal(Session& session, std::string_view name) {
  const StoreItem& animal = Entry(name);
  for (const FarmItem* item : std::vector(FarmItem::ItemsList)) {
    const auto* pen = item ? item->Owner()->Get<FarmItemAnimalPen>() : nullptr;
    // A pen with three animals counts as full. One drag is made, onto the first pen that fits, and
    // its result is final even if other pens have room.
    if (!pen || pen->StoreItemAnimal != &animal || pen->TotalAnimals() >= 3) continue;
    const int before = pen->TotalAnimals();
    ReadStory(session);
    farm_hand::Deselect(session);
    farm_hand::BringIntoView(session, item->CenterPosition());
    PullOut(session, OpenStoreAt(session, name));
    session.Glide(farm_hand::PointOf(item));
    session.Release();
    CloseStore(session);
    return pen->TotalAnimals() > before;
  }
  return false;
}

bool MoveItem(Session& session, const FarmItem* item) {
  const Vec3 before = item->RestingGridPosition();
  farm_hand::Deselect(session);
  farm_hand::TapItem(session, item);
  session.Wait(0.6f);
  if (!item->IsSelected()) return false;
  session.Tap("btMove");
  session.Wait(1.2f);
  // The item is now carried with no button held, so a press and a release set it down. The search
  // starts 400 along x from its centre, because coming to rest on the same grid position counts as
  // not moved.
  CarryToFreePlace(session, item, item->CenterPosition() + Vec3(400, 0, 0));
  session.Press();
  session.Release();
  session.Wait(1);
  return item->RestingGridPosition() != before;
}

void OpenMill(Session& session) {
  const FarmWindmill* mill = Farm::instance->FarmWindmill;
  // A mill that is already open is not tapped again, so this may be called in either state.
  if (!mill->Interface->ActiveInScene()) VisitBuilding(session, "Mill");
  session.Wait(1);
}

// The mill has to be open already, since its tiles are looked up without waiting for them.
void DragFeedToMill(Session& session, std::string_view feed) {
  const Object* tile = session.Find(fmt::format("feed_{}", feed));
  if (!tile) throw Stuck(fmt::format("the mill does not offer \"{}\"", feed));
  session.Drag(session.PointOf(tile), farm_hand::PointOf(Farm::instance->FarmWindmill->FarmItem), 0.4f);
  session.Wait(0.3f);
}

bool MakeFeed(Session& session, std::string_view feed) {
  OpenMill(session);
  const auto& slots = Farm::instance->FarmWindmill->Slots;
  // Slots are counted because another may hold the same feed already: going from one to two shows
  // that this drag started a new one.
  const auto grinding = [&] { return std::ranges::count(slots, &Entry(feed), &FarmWindmillFeedSlot::CurrentItem); };
  const auto before = grinding();
  DragFeedToMill(session, feed);
  const bool started = grinding() > before;
  ReadStory(session);
  if (session.Find("btCloseMill")) Dismiss(session, "btCloseMill");
  return started;
}

void OpenUpgrade(Session& session) { VisitBuilding(session, "Barn"); }

bool UpgradeFarm(Session& session) {
  const int before = PlayerData().FarmSave.FarmLevel;
  OpenUpgrade(session);
  if (session.Find("FarmUpgrade/btBuy")) Dismiss(session, "FarmUpgrade/btBuy");
  if (PlayerData().FarmSave.FarmLevel > before) return true;
  Dismiss(session, "FarmUpgrade/btClose");
  return false;
}

bool ThrowAway(Session& session, std::string_view good, float share) {
  const int before = Entry(good).QtdeStored();
  if (before == 0) return false;
  ReadStory(session);
  session.Tap("btStorage");
  session.Wait(1);
  const Object* tile = session.Find(fmt::format("tile_{}", good));
  if (!tile) throw Stuck(fmt::format("the barn does not show \"{}\"", good));
  farm_hand::ScrollTo(session, tile);
  session.Tap(session.PointOf(tile));
  session.Wait(0.5f);

  const Slider* slider = Farm::instance->FarmStorage->FarmStorageProductInfo->Slider;
  // The handle's middle travels the track's length less the handle's own, scaled from a layout 768
  // units high. With a track of 300, a handle of 60 and a screen 768 pixels high, travel is 240,
  // so a share of 0.25 ends 60 pixels left of the middle.
  const float travel = (slider->Owner()->Size().x - slider->MinHandleLength) * ScreenSize().y / 768;
  session.Drag(session.PointOf(slider->Handle), session.PointOf(slider->Owner()) + Vec2((share - 0.5f) * travel, 0));
  session.Tap("btDelete");
  Dismiss(session, "ProductBox/btYes");
  Dismiss(session, "FarmStorage/btClose");
  return Entry(good).QtdeStored() < before;
}

}  // namespace game
