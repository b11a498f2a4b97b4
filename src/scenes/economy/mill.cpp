/*
 * Builds the feed mill on a farm item: the producer component goes on the item, while the picture,
 * sails and a world-space panel go on its billboard. BuildMill makes the component and the
 * Interface object first, because the slot, tile and info builders hang their parts on that object
 * and store pointers in the component. Clicks and drops on the feed tiles then lead back into the
 * mill, and each slot handles its own speed-up button.
 */
#include "core/main.h"
#include "economy/drag_to_farm_item_wind_mill.h"
#include "economy/farm_windmill.h"
#include "economy/farm_windmill_feed_slot.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "platform/text/localization.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/farm/item_frame.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// Each name serves as the picture, as part of the tile's object name and as the key of the store
// item, so all three must agree. The order is the order on the panel, two to a row.
constexpr std::string_view kFeeds[] = {"chicken_feed", "cow_feed", "pig_feed", "sheep_feed", "bee_feed", "duck_feed"};

void BuildSails(Object* billboard) {
  // They are seen a little from the side.
  Object* hub = billboard->AddChild("Hub", {-66, 301})->SetScale({0.85f, 1, 1});
  // A full turn ends at the angle it began with, and linear easing keeps the speed even, so the
  // repeat every 14 s does not show.
  tween::Rotate(AddSprite(hub, "mill_sails")->Owner(), {0, 0, -360}, 14).SetEase(Ease::Linear).SetLoops(kForever);
}

// The drag component sits on the sack's own object and also drags that image. The lock and the
// arrow are children of the sack.
void BuildTile(FarmWindmill* mill, Object* panel, std::string_view feed, Vec2 at) {
  Image* sack = kit::Picture(panel, feed, at, {100, 100});
  sack->BlocksPointer = true;
  Object* root = sack->Owner();
  // "cow_feed" gives the object name "feed_cow_feed".
  root->Name = Format("feed_{0}", feed);
  auto* tile = root->Add<DragToFarmItemWindMill>();
  // Main::main and its store items must be set up before the mill is built.
  tile->StoreItem = Main::main->StoreItems->GetStoreItem(feed);
  tile->ItemToDrag = sack;
  tile->Selectable = true;
  tile->MoveToItemPosition = tile->AutoHide = false;
  tile->Locked = kit::Picture(root, "icon_lock", {26, -24}, {48, 48});
  tile->Arrow = kit::Picture(root, "arrow", {62, 0}, {40, 50});
  tile->Arrow->Owner()->SetAngle(90)->SetActive(false);
  // A click only selects the feed. Production starts through the other event, when the dragged
  // sack arrives on an item.
  tile->OnClick.Add(mill, [mill, tile] { mill->SelectItem(tile); });
  tile->OnArrivedOnItem.Add(mill, [mill, tile] { mill->StartItemProduction(tile); });
}

// Reads mill->Interface, so that must be set before the call.
void BuildTiles(FarmWindmill* mill, Vec2 at) {
  Object* panel = kit::Panel(mill->Interface, "panel", at, {296, 520})->Owner();
  kit::Ribbon(panel, "feedmill", {-8, 250}, 290);
  // It leaves room for the bubble over the top row.
  Text* hint = kit::Label(panel, "mill_hint", {0, 166}, {230, 72}, 22);
  hint->Color = kit::kSoftInk;
  mill->Hint = hint->Owner();
  Button* close = kit::CloseButton(panel, {146, 246});
  close->Owner()->Name = "btCloseMill";
  // Closing deselects the farm item and does not hide the panel directly.
  close->OnClick.Add(mill, [mill] { mill->FarmItem->DeSelect(true); });

  // Columns lie at x -59 and 59, and rows go down from y 62 in steps of 116. Index 3 gives 3 % 2 =
  // 1 and 3 / 2 = 1, so (59, -54). The integer division is what keeps two tiles on one row.
  const auto placeOf = [](int index) { return Vec2(index % 2 * 118 - 59, 62 - index / 2 * 116); };
  // All insets are added before the first tile, so none comes after a tile among the panel's
  // children. A tile's arrow reaches past its own inset into the next cell.
  for (int index = 0; index < std::ssize(kFeeds); ++index) kit::Panel(panel, "inset", placeOf(index), {112, 110});
  for (int index = 0; const std::string_view feed : kFeeds) BuildTile(mill, panel, feed, placeOf(index++));
}

// The number counts from 1, both in the object's name and in SlotNumber.
FarmWindmillFeedSlot* BuildSlot(Object* row, int number, Vec2 at) {
  Object* card = kit::Panel(row, "paper", at, {140, 156})->Owner();
  card->Name = Format("Slot{0}", number);
  auto* slot = card->Add<FarmWindmillFeedSlot>();
  slot->SlotNumber = number;
  slot->SlotLocked = kit::Picture(card, "icon_lock", {0, 2});
  slot->labelEmpty = kit::Label(card, "mill_empty", {0, 2}, {116, 40}, 24);
  slot->labelEmpty->Color = kit::kSoftInk;
  slot->SlotItem = kit::Picture(card, "", {0, 38}, {62, 62});

  slot->ProgressBar = card->AddChild("Progress");
  // The progress component shares its object with the title, bar and caption below it, so
  // switching that one object shows or hides them together.
  slot->Progress = slot->ProgressBar->Add<FarmItemProgress>();
  slot->Progress->labelTitle = kit::Label(slot->ProgressBar, "", {0, -11}, {122, 40}, 16);
  slot->Progress->ProgressBar = kit::Bar(slot->ProgressBar, {0, -46}, {114, 30});
  slot->Progress->labelProgress = kit::Caption(slot->ProgressBar, "", {0, -46}, {100, 26}, 20);

  slot->btSpeedUp = kit::IconButton(card, "btSpeedUp", "icon_speed_up", {52, 64}, 58);
  slot->btSpeedUp->OnClick.Add(slot, &FarmWindmillFeedSlot::SpeedUp);
  return slot;
}

// One bubble holds two alternative frames: the feed's name and time, or the text about unlocking.
// Both are left active here, so the choice between them is made elsewhere.
void BuildGoodInfo(FarmWindmill* mill) {
  mill->GoodInfo = mill->Interface->AddChild("GoodInfo");
  Object* bubble = mill->GoodInfo->AddChild("Bubble", {0, -44})->SetSize({236, 96});
  bubble->Add<Image>("bubble");
  kit::Picture(bubble, "bubble_tail", {0, -52});
  mill->frameInfo = bubble->AddChild("frameInfo");
  mill->FeedTitle = kit::Label(mill->frameInfo, "", {0, 20}, {206, 34}, 24);
  kit::Picture(mill->frameInfo, "icon_clock", {-44, -14}, {34, 34});
  mill->FeedTime = kit::Label(mill->frameInfo, "", {22, -14}, {90, 32}, 24);
  mill->frameLocked = bubble->AddChild("frameLocked");
  mill->labelUnlockAt = kit::Label(mill->frameLocked, "", {0, 3}, {206, 70}, 22);
}

}  // namespace

FarmWindmill* BuildMill(Farm* farm, Object* item, Object* billboard) {
  auto* mill = item->Add<FarmWindmill>();
  farm->FarmWindmill = mill;
  // The item must already carry a FarmItem, since the following lines write through this pointer.
  // The mill and the farm item end up pointing at each other.
  mill->FarmItem = item->Get<FarmItem>();
  mill->FarmItem->FarmItemBase = mill;
  mill->FarmItem->RequiredStoreItem = false;
  AddSprite(billboard, "mill");
  BuildSails(billboard);

  // The panel is laid out for the close view that the camera takes of its middle.
  Object* canvas = billboard->AddChild("MillCanvas", {-130, 220})->SetLayer(LayerNamed(farm_layer::kFront));
  // The camera comes to rest a little above what it is sent to. Sent to the middle of the panel and the mill, it leaves
  // the panel clear of the buttons at the left edge of a 4:3 screen.
  mill->Focus = billboard->AddChild("Focus", {-190, 0});
  mill->Canvas = canvas->Add<Canvas>(0, Canvas::Mode::World);
  mill->Interface = canvas->AddChild("Interface");
  for (std::size_t index = 0; index < mill->Slots.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    // Cards are 140 wide and 146 apart, which leaves a gap of 6. Slot 1 lands at x 146 - 325 =
    // -179 and slot 2 at -33.
    mill->Slots[index] = BuildSlot(mill->Interface, number, {146 * number - 325, -326});
  }
  BuildTiles(mill, {-270, 22});
  BuildGoodInfo(mill);
  return mill;
}

}  // namespace game::scenes
