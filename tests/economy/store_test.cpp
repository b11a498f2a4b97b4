/*
 * Buys by dragging pictures out of the store panel onto the farm, and checks gold, bought amounts
 * and the panel after each attempt. Helpers open the store at an entry and carry out whole
 * purchases, while tests that need to change something in the middle of a drag press, glide and
 * release by themselves. Prices and limits are read from the store's entries, so most checks hold
 * when these are changed.
 */
#include <algorithm>

#include "core/dialogs.h"
#include "economy/frame_store.h"
#include "economy/frame_store_tab.h"
#include "economy/store_button.h"
#include "economy/store_tab_content.h"
#include "economy/trading_farm.h"
#include "farm/farm_item.h"
#include "platform/text/text.h"
#include "platform/ui/scroll_view.h"

namespace game {
namespace {

class Store : public TradingFarm {
 protected:
  static frameStore& Panel() { return *Farm::instance->frameStore; }
  // Given as a share of the screen, to serve as a drop point outside the panel.
  Vec2 OverTheFarm() const { return ScreenSize() * Vec2(0.7f, 0.5f); }
};

TEST_F(Store, AnItemIsPaidForOnceWhenItIsPutDown) {
  ASSERT_NE(BuyItem(session, "corn"), nullptr);
  EXPECT_EQ(PlayerData().Gold, 10000 - Entry("corn").Price);
  EXPECT_EQ(Entry("corn").QtdeBoughtOnFarm(), 1);
  EXPECT_FALSE(Panel().Visible);

  // The picture is back in its place, and the last entry of the longest page can be reached too.
  PlayerData().Gold = Entry("corn").Price + Entry("garden").Price;
  // The gold is exactly the sum of both prices, so ending at zero shows that each was charged
  // once.
  EXPECT_NE(BuyItem(session, "corn"), nullptr);
  EXPECT_NE(BuyItem(session, "garden"), nullptr);
  EXPECT_EQ(PlayerData().Gold, 0);
}

TEST_F(Store, TheFirstCornIsBoughtInOneDragStraightThroughTheStoryLine) {
  // The fixture marks this line as told; taking it out lets it appear while the store is open.
  std::erase(PlayerData().FarmDialogs, "dialog9");
  session.Tap("btStore");
  session.Wait(8);
  ASSERT_TRUE(Dialogs::IsThereAnyVisible());
  // Worked out before the press, so that the drag can go on without a stop.
  const Vec2 free = farm_hand::PointToPlace(*farm_hand::FreePlace({8, 8}), {8, 8});
  session.MoveTo(session.PointOf(session.Find("bt_corn_2/Picture")));
  session.Press();
  // Leaves the panel first, and only then heads for the free place.
  session.Glide(OverTheFarm(), 0.2f);
  session.Glide(free, 0.2f);
  session.Release();
  session.Wait(1);
  EXPECT_EQ(PlayerData().Gold, 10000 - Entry("corn").Price);
}

TEST_F(Store, RefusesWhatIsLockedTooDearOrAtItsLimit) {
  // Attempts a purchase and expects the panel to stay open with gold and items unchanged. It
  // closes the panel at the end, so that the next attempt starts from the same state.
  const auto expectRefused = [this](std::string_view name) {
    const int gold = PlayerData().Gold;
    const std::size_t items = Farm::instance->FarmItems.size();
    session.Drag(OpenStoreAt(session, name), OverTheFarm());
    EXPECT_TRUE(Panel().Visible) << name;
    EXPECT_EQ(PlayerData().Gold, gold) << name;
    EXPECT_EQ(Farm::instance->FarmItems.size(), items) << name;
    session.Key("Escape");
    session.Wait(1);
    EXPECT_FALSE(Panel().Visible) << name;
  };
  while (Entry("tomato").QtdeBoughtOnFarm() < Entry("tomato").Max()) ASSERT_NE(BuyItem(session, "tomato"), nullptr);
  expectRefused("tomato");
  expectRefused("chicken");
  EXPECT_EQ(Panel().MessageLabel->Value(), Translate("needchickencoop"));
  // One level too few here, and one coin too few below, test the limits at their edges. The level
  // stays lowered for the corn.
  PlayerData().XPLevel = Entry("grape").LevelUnlock - 1;
  expectRefused("grape");
  PlayerData().Gold = Entry("corn").Price - 1;
  expectRefused("corn");
}

TEST_F(Store, APictureLetGoInsideThePanelGlidesBack) {
  const Vec2 picture = OpenStoreAt(session, "corn");
  // Also when it is caught again on its way.
  for (const float pause : {0.4f, 1.0f}) {
    // After the first pause of 0.4 seconds the second drag starts while the picture may still be
    // moving; the longer pause then lets it settle.
    session.Drag(picture, picture + Vec2(200, -60));
    session.Wait(pause);
  }
  EXPECT_TRUE(Panel().Visible);
  EXPECT_EQ(PlayerData().Gold, 10000);
  // Positions are floating point numbers, so a distance below 1 counts as the same place.
  EXPECT_LT(glm::distance(OpenStoreAt(session, "corn"), picture), 1);
}

TEST_F(Store, APenTakesThreeAnimalsAndEachIsPaidOnce) {
  const FarmItem* coop = BuyItem(session, "chicken_coop");
  ASSERT_NE(coop, nullptr);
  PlayerData().FarmSave.FarmLevel = 4;
  const int gold = PlayerData().Gold;
  for (int animal = 0; animal < 3; ++animal) EXPECT_TRUE(BuyAnimal(session, "chicken"));
  const Vec2 picture = OpenStoreAt(session, "chicken");
  // The fourth animal is dragged by hand onto the full pen, and neither the amount nor the gold
  // may change.
  session.Drag(picture, farm_hand::PointOf(coop));
  EXPECT_EQ(Entry("chicken").QtdeBoughtOnFarm(), 3);
  EXPECT_EQ(PlayerData().Gold, gold - 3 * Entry("chicken").Price);
}

TEST_F(Store, APenBreathesOnlyWhileAnAnimalThatItTakesIsHeldOverIt) {
  const FarmItem* coop = BuyItem(session, "chicken_coop");
  ASSERT_NE(coop, nullptr);
  const Object* pen = coop->Owner();
  session.MoveTo(OpenStoreAt(session, "chicken"));
  session.Press();
  session.Glide(farm_hand::PointOf(coop));
  session.Wait(0.1f);
  EXPECT_GT(pen->Scale().x, 1);
  // Away from the pen its scale must return to exactly 1, and the release there buys nothing.
  session.Glide(ScreenSize() * Vec2(0.9f, 0.3f));
  session.Wait(0.1f);
  EXPECT_EQ(pen->Scale(), Vec3(1));
  session.Release();
  EXPECT_EQ(Entry("chicken").QtdeBoughtOnFarm(), 0);
}

TEST_F(Store, ARefusedPressBuysNoAnimalAtItsRelease) {
  const FarmItem* coop = BuyItem(session, "chicken_coop");
  ASSERT_NE(coop, nullptr);
  PlayerData().Gold = Entry("chicken").Price - 1;
  EXPECT_FALSE(BuyAnimal(session, "chicken"));

  // Nor does one whose coins have gone meanwhile.
  PlayerData().Gold = Entry("chicken").Price;
  // The price can be paid at the press and no longer at the release, so the gold has to be checked
  // again at the end of the drag.
  session.MoveTo(OpenStoreAt(session, "chicken"));
  session.Press();
  session.Glide(OverTheFarm());
  session.Glide(farm_hand::PointOf(coop));
  PlayerData().Gold = 0;
  session.Release();
  EXPECT_EQ(PlayerData().Gold, 0);
  EXPECT_EQ(Entry("chicken").QtdeBoughtOnFarm(), 0);
}

TEST_F(Store, PagesListByLevelAndScrollByWheelDragAndBar) {
  const Vec2 picture = OpenStoreAt(session, "corn");
  const StoreTabContent* page = Panel().Crops->Content;
  EXPECT_TRUE(std::ranges::is_sorted(page->StoreButtons, {},
                                     [](const StoreButton* entry) { return entry->StoreItem->LevelUnlock; }));
  const ScrollView* list = page->Owner()->GetInChildren<ScrollView>();
  // Starts next to the picture, so that the drag moves the list instead of lifting the entry.
  const Vec2 beside = picture + Vec2(200, 0);
  const std::function<void()> ways[] = {
      [&] { session.Drag(beside, beside + Vec2(0, 80)); }, [&] { session.Wheel(-1); },
      [&] { session.Drag(session.PointOf(list->Bar->Handle), session.PointOf(list->Bar->Handle) - Vec2(0, 200)); }};
  for (const auto& scroll : ways) {
    // The ways run one after another on the same list, so each has to move it further than the
    // last one left it.
    const float before = list->Offset();
    scroll();
    session.Wait(0.1f);
    EXPECT_GT(list->Offset(), before);
  }
}

TEST_F(Store, BadgesClearWhenTheirTabHasBeenLookedAt) {
  PlayerData().NewItemsUnlocked = {"corn", "chicken", "carrot", "apple"};
  session.Tap("btStore");
  session.Wait(2);
  // Corn and carrot are the two new crops among the four items.
  EXPECT_EQ(Panel().Crops->SphereNumber->Value(), "2");
  EXPECT_EQ(PlayerData().NewItemsUnlocked.size(), 4u);
  // After 4.2 seconds in all, the open tab counts as looked at and only its own items are cleared.
  session.Wait(2.2f);
  EXPECT_EQ(PlayerData().NewItemsUnlocked, (std::vector<std::string>{"chicken", "apple"}));
  // Leaving for another tab clears that tab's items at once, without the delay.
  session.Tap("frameStore/tab_Animal");
  EXPECT_EQ(PlayerData().NewItemsUnlocked, std::vector<std::string>{"apple"});
  EXPECT_FALSE(Panel().Animals->Sphere->ActiveSelf());
}

}  // namespace
}  // namespace game
