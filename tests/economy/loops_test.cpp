/*
 * Plays whole production rounds on a trading farm, from buying through tending to the goods in the
 * barn. Each test notes the stock beforehand and compares it with the stock afterwards, so the
 * starting amounts do not matter. The steps depend on one another, which is why most of them are
 * asserted.
 */
#include "economy/trading_farm.h"
#include "farm/farm_animal.h"
#include "player/farm_work.h"

namespace game {
namespace {

class Loops : public TradingFarm {
 protected:
  // Adds 4 seconds to the product's own time as a margin, so a product of 60 seconds gets 64.
  void WaitFor(std::string_view product) { session.Wait(static_cast<float>(Entry(product).Time) + 4); }
};

TEST_F(Loops, CornIsBoughtWateredAndHarvestedOnceTheBarnHasRoom) {
  FarmItem* corn = BuyItem(session, "corn");
  ASSERT_NE(corn, nullptr);
  session.Wait(1);
  ASSERT_TRUE(Tend(session, {corn}));
  WaitFor("corn");
  const int before = Entry("corn").QtdeStored();

  FillBarnTo(500);
  // The result is left unchecked, because with a full barn the stock is what counts: it must not
  // change, and the crop must still be there to harvest once tomatoes are thrown away.
  Tend(session, {corn});
  session.Wait(4);
  EXPECT_EQ(Entry("corn").QtdeStored(), before);

  ASSERT_TRUE(ThrowAway(session, "tomato", 0.5f));
  ASSERT_TRUE(Tend(session, {corn}));
  session.Wait(4);
  EXPECT_EQ(Entry("corn").QtdeStored(), before + Entry("corn").Produces);
}

TEST_F(Loops, FeedFromTheMillBecomesAnEgg) {
  // Emptied so that the last check can count exactly: one batch made, less the one portion the hen
  // eats.
  PlayerData().StorageItem("chicken_feed").qtde = 0;
  const int eggs = Entry("item_egg").QtdeStored();
  const FarmItem* coop = BuyItem(session, "chicken_coop");
  ASSERT_NE(coop, nullptr);
  ASSERT_TRUE(BuyAnimal(session, "chicken"));
  ASSERT_TRUE(MakeFeed(session, "chicken_feed"));
  WaitFor("chicken_feed");

  const auto slots = coop->Owner()->GetAllInChildren<FarmAnimal>();
  // The coop also has slots without an animal. The purchase was asserted above, so there is a live
  // one to find.
  const FarmAnimal* hen = *std::ranges::find_if(slots, &FarmAnimal::IsLive);
  // This visit feeds the hen, and the one after the wait collects the egg.
  ASSERT_TRUE(Tend(session, hen));
  WaitFor("item_egg");
  ASSERT_TRUE(Tend(session, hen));
  session.Wait(4);
  EXPECT_EQ(Entry("item_egg").QtdeStored(), eggs + Entry("item_egg").Produces);
  EXPECT_EQ(Entry("chicken_feed").QtdeStored(), Entry("chicken_feed").Produces - 1);
}

TEST_F(Loops, AnUpgradeOpensTheWayToHoney) {
  const int honey = Entry("item_honey").QtdeStored();
  FarmItem* hive = BuyItem(session, "bee_hive");
  ASSERT_NE(hive, nullptr);
  // The upgrade has to come before the bee feed, which the hive needs for its honey.
  ASSERT_TRUE(UpgradeFarm(session));
  ASSERT_TRUE(MakeFeed(session, "bee_feed"));
  WaitFor("bee_feed");
  ASSERT_TRUE(Tend(session, {hive}));
  WaitFor("item_honey");
  ASSERT_TRUE(Tend(session, {hive}));
  session.Wait(4);
  EXPECT_EQ(Entry("item_honey").QtdeStored(), honey + Entry("item_honey").Produces);
}

}  // namespace
}  // namespace game
