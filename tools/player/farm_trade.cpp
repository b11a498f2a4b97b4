#include "player/farm_trade.h"

#include <algorithm>
#include <vector>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/farm_storage.h"
#include "economy/farm_storage_product_info.h"
#include "economy/farm_windmill.h"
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
#include "progression/farm_tutorial.h"

namespace game {
namespace {

void ReadStory(Session& session) {
  const Object* box = FarmTutorial::instance->formDialog->Owner();
  session.Settle();
  for (int taps = 0; box->ActiveSelf(); ++taps) {
    if (taps == 60) throw Stuck("the story does not end");
    if (!box->Get<Dialog>()->IsClosing()) session.Tap(ScreenSize() * Vec2(0.7f, 0.1f));
    session.Wait(0.4f);
    session.Settle();
  }
}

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

// Points all over the view, from its middle outwards.
std::vector<Vec2> PlacesInView() {
  std::vector<Vec2> places;
  for (int column = -12; column <= 12; ++column) {
    for (int row = -12; row <= 12; ++row) places.push_back(Vec2(column, row) * 0.03f * ScreenSize());
  }
  std::ranges::stable_sort(places, {}, [](Vec2 place) { return glm::length(place * Vec2(1, 2)); });
  for (Vec2& place : places) place += ScreenSize() / 2.0f;
  return places;
}

bool CarryToFreePlace(Session& session, const FarmItem* item) {
  for (const Vec2 place : PlacesInView()) {
    session.MoveTo(place);
    if (item->IsOnValidPosition()) return true;
  }
  return false;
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
  const Vec2 list = session.PointOf(page->Owner()->GetInChildren<ScrollView>()->Owner());
  for (int turns = 0; turns < 100 && !session.CanReach(picture); ++turns) {
    session.MoveTo(list);
    session.Wheel(session.PointOf(picture).y > list.y ? 1 : -1);
    session.Wait(0.1f);
  }
  session.Wait(0.4f);
  return session.PointOf(picture);
}

FarmItem* BuyItem(Session& session, std::string_view name) {
  // Where to look next when the view is full, in steps along the ground.
  constexpr Vec3 kLooks[] = {{0, 0, 0}, {1500, 0, 0}, {0, 0, 1500}, {-1500, 0, 0}, {0, 0, -1500}};
  const Vec3 home = Farm::instance->CenterPosition();
  for (const Vec3 look : kLooks) {
    ReadStory(session);
    farm_hand::Deselect(session);
    farm_hand::BringIntoView(session, home + look);
    PullOut(session, OpenStoreAt(session, name));
    const Ref<FarmItem> item = Farm::instance->DraggingItem;
    const bool refused = !item;
    if (!refused) CarryToFreePlace(session, item);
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

void OpenMill(Session& session) {
  const FarmWindmill* mill = Farm::instance->FarmWindmill;
  if (!mill->Interface->ActiveInScene()) VisitBuilding(session, "Mill");
  session.Wait(1);
}

void DragFeedToMill(Session& session, std::string_view feed) {
  const Object* tile = session.Find(fmt::format("feed_{}", feed));
  if (!tile) throw Stuck(fmt::format("the mill does not offer \"{}\"", feed));
  session.Drag(session.PointOf(tile), farm_hand::PointOf(Farm::instance->FarmWindmill->FarmItem), 0.4f);
  session.Wait(0.3f);
}

bool MakeFeed(Session& session, std::string_view feed) {
  OpenMill(session);
  const int before = Farm::instance->BarnSilo->WindmillProducing;
  DragFeedToMill(session, feed);
  const bool started = Farm::instance->BarnSilo->WindmillProducing > before;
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
  for (int turns = 0; turns < 30 && !session.CanReach(tile); ++turns) {
    session.MoveTo(ScreenSize() / 2.0f);
    session.Wheel(session.PointOf(tile).y > ScreenSize().y / 2 ? 1 : -1);
    session.Wait(0.3f);
  }
  session.Tap(session.PointOf(tile));
  session.Wait(0.5f);

  const Slider* slider = Farm::instance->FarmStorage->FarmStorageProductInfo->Slider;
  const float travel = (slider->Owner()->Size().x - slider->MinHandleLength) * ScreenSize().y / 768;
  session.Drag(session.PointOf(slider->Handle), session.PointOf(slider->Owner()) + Vec2((share - 0.5f) * travel, 0));
  session.Tap("btDelete");
  Dismiss(session, "ProductBox/btYes");
  Dismiss(session, "FarmStorage/btClose");
  return Entry(good).QtdeStored() < before;
}

}  // namespace game
