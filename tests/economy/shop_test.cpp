/*
 * Puts scripted adverts and a scripted till into the session's host, where they record what is
 * asked for and keep the callback. A test taps through the shop, then calls that callback itself
 * to decide when and how the advert or purchase ends. Diamonds, offers and saves are checked
 * afterwards.
 */
#include <set>

#include "economy/trading_farm.h"
#include "economy/video_ads_helper.h"

namespace game {
namespace {

struct ScriptedAdverts : Adverts {
  std::set<std::string, std::less<>> Ready;
  std::vector<std::string> Shown;
  std::function<void(AdvertResult)> End;

  bool IsReady(std::string_view placement) const override { return Ready.contains(placement); }
  bool IsVideo(std::string_view) const override { return true; }
  void ShowVideo(std::string_view placement, std::function<void(AdvertResult)> onEnd) override {
    Shown.emplace_back(placement);
    // Stays set after it is called, so a test can report the same ending twice.
    End = std::move(onEnd);
  }
};

struct ScriptedPurchases : Purchases {
  std::vector<std::function<void(bool)>> Asked;

  std::optional<std::string> PriceText(std::string_view product) const override {
    // A product without a price must not be offered, which the test of the packs checks.
    return product == "diamonds_large" ? std::nullopt : std::optional("1.99");
  }
  void Buy(std::string_view, std::function<void(bool)> onEnd) override { Asked.push_back(std::move(onEnd)); }
};

class Shop : public TradingFarm {
 protected:
  Shop() {
    session.Host().Advertiser = adverts;
    session.Host().Till = till;
  }
  // Pays right after a save, when the next one would be held back, and tells whether the file changed.
  bool PayingIsWritten() {
    Main::main->SaveNow();
    bool written = false;
    // The listener writes to a local variable, so it has to be removed before this method returns.
    Main::main->AfterSave.Add(Farm::instance, [&written] { written = true; });
    till->Asked.back()(true);
    Main::main->AfterSave.Remove(Farm::instance);
    return written;
  }

  std::shared_ptr<ScriptedAdverts> adverts = std::make_shared<ScriptedAdverts>();
  std::shared_ptr<ScriptedPurchases> till = std::make_shared<ScriptedPurchases>();
};

using DesktopShop = TradingFarm;

TEST_F(DesktopShop, SaysThatItHasNoOffers) {
  session.Tap("btShop");
  session.Wait(1);
  EXPECT_TRUE(session.Find("NoOffers"));
  EXPECT_FALSE(session.Find("formShop/btBuy"));
}

TEST_F(Shop, APackIsAskedForOnceAndWrittenAsSoonAsItIsPaid) {
  session.Tap("btShop");
  session.Tap("diamonds_small/btBuy");
  // The first request is still unanswered, so this tap must not add a second one.
  session.Tap("diamonds_small/btBuy");
  EXPECT_FALSE(session.Find("diamonds_large"));
  ASSERT_EQ(till->Asked.size(), 1u);
  till->Asked.back()(false);
  EXPECT_EQ(PlayerData().Diamonds, 0);

  session.Tap("diamonds_small/btBuy");
  EXPECT_TRUE(PayingIsWritten());
  EXPECT_EQ(PlayerData().Diamonds, 20);
}

TEST_F(Shop, OneInterstitialWaitsAtMostAndNoneShowsAfterTheRemoval) {
  for (int asked = 0; asked < 3; ++asked) Main::main->VideoAdsHelper->ShowAd();
  adverts->Ready = {"video"};
  session.Wait(1);
  EXPECT_EQ(adverts->Shown.size(), 1u);

  // With nothing ready, the next request is left waiting while the removal of adverts is bought.
  adverts->Ready = {};
  Main::main->VideoAdsHelper->ShowAd();
  session.Tap("btShop");
  session.Tap("remove_ads/btBuy");
  EXPECT_TRUE(PayingIsWritten());
  adverts->Ready = {"video"};
  session.Wait(2.5f);
  EXPECT_EQ(adverts->Shown.size(), 1u);
  EXPECT_FALSE(session.Find("remove_ads"));
}

TEST_F(Shop, OnlyAVideoWatchedToItsEndPaysAndOnlyOnce) {
  adverts->Ready = {"rewardedVideo"};
  session.Tap("btShop");
  session.Tap("free_diamonds/btBuy");
  session.Tap("btWatch");
  adverts->End(AdvertResult::Skipped);
  EXPECT_EQ(PlayerData().Diamonds, 0);

  session.Tap("btWatch");
  // With no further video ready, the offer has to vanish once this one has paid.
  adverts->Ready = {};
  adverts->End(AdvertResult::Finished);
  // Paying for both calls would give 4 diamonds instead of 2.
  adverts->End(AdvertResult::Finished);
  session.Wait(1);
  EXPECT_EQ(PlayerData().Diamonds, 2);
  EXPECT_FALSE(session.Find("formWatchAd"));
  EXPECT_FALSE(session.Find("free_diamonds"));
}

}  // namespace
}  // namespace game
