/*
 * Checks when the game asks for a rating, what the answers lead to, and which store links each
 * edition gets. Starts and logged events raise NeedShowRateScreen in RateControl, and the dialog
 * follows later, when the scene and the input permit. Restart carries a session over to its next
 * start, which shows what is remembered between runs. The last test needs no session, as it builds
 * its links straight from a GameConfig.
 */
#include "services/online.h"
#include "services/rate_control.h"
#include "services/store_links.h"

namespace game {
namespace {

using testing::ElementsAre;

void CountEvents(int count) {
  while (count-- > 0) RateControl::LogEvent();
}

// A phone edition, which can be rated.
SessionOptions Ratable() {
  return {.Configure = [](GameConfig& config) {
    config.Publisher = Publisher::GoogleAndroidFull;
    config.ApplicationID = "farm.game";
  }};
}

TEST(RatePrompt, IsDueAtTheThirdStartAndThenAtEveryEighth) {
  const LogCapture quiet;
  Session session;
  std::vector<int> due;
  // The restart happens between passes, so the instance is looked up anew each time. The count of
  // starts outlives the restarts: 3, then 3 + 8 = 11, then 11 + 8 = 19.
  for (int start = 1; start <= 20; ++start, session.Restart()) {
    if (RateControl::instance->NeedShowRateScreen) due.push_back(start);
  }
  EXPECT_THAT(due, ElementsAre(3, 11, 19));
}

TEST(RatePrompt, ComesWithTheTenthEventOnceTheSceneAndTheInputAllow) {
  Session session(Ratable());
  session.GoTo("credits");
  CountEvents(9);
  EXPECT_FALSE(RateControl::instance->NeedShowRateScreen);
  // The tenth event falls in the credits, where the dialog stays away. The request is kept and
  // shows up once the main menu is reached.
  CountEvents(1);
  session.Wait(2);
  EXPECT_EQ(TopDialog(), "");
  session.GoTo("mainmenu");
  session.Wait(1.1f);
  ASSERT_EQ(TopDialog(), "formRate");
  session.Tap("btRemindLater");

  Main::main->SetBlockedUITickCount(5);
  // After the reminder is put off, ten more events are enough to ask again. With the input blocked
  // nothing shows after 4 seconds, and the dialog is there by 4 + 2.1 = 6.1.
  CountEvents(10);
  session.Wait(4);
  EXPECT_EQ(TopDialog(), "");
  session.Wait(2.1f);
  EXPECT_EQ(TopDialog(), "formRate");
}

TEST(RatePrompt, NoThanksHoldsForTheRunAndARatingForTheVersion) {
  // The configuration reads this by reference, so raising it during the last restart gives the
  // game a new version.
  int minor = 0;
  Session session({.Configure = [&minor](GameConfig& config) {
    config.Publisher = Publisher::GoogleAndroidFull;
    config.ApplicationID = "farm.game";
    config.GameVersion.Minor = minor;
  }});
  session.GoTo("mainmenu");
  CountEvents(10);
  session.Tap("btNoThanks");
  EXPECT_TRUE(RateControl::instance->DontAsk);

  // The refusal lasted for one run: after this restart ten events bring the dialog back, and this
  // time the player rates.
  session.Restart();
  session.GoTo("mainmenu");
  CountEvents(10);
  session.Tap("btRateNow");
  EXPECT_THAT(session.Host().OpenedLinks, ElementsAre("market://details?id=farm.game"));

  // A rating outlasts the restart, so these ten events raise no request.
  session.Restart();
  CountEvents(10);
  EXPECT_FALSE(RateControl::instance->NeedShowRateScreen);
  session.Restart([&minor] { ++minor; });
  // Under the new minor version the request is up right after the start, without further events.
  EXPECT_TRUE(RateControl::instance->NeedShowRateScreen);
}

TEST(RatePrompt, AsksAtTheThirdStartOnlyWhereTheEditionCanBeRated) {
  using enum Publisher;
  const struct {
    Publisher edition;
    const char* application;
    // Null means that no prompt may appear. In that case `shown` names the dialog expected after
    // RateNow is called directly.
    const char* opened;
    const char* shown;
  } cases[] = {
      {QuillmossGames, "farm.game", nullptr, ""},
      {WindowsStore, "farm.game", nullptr, ""},
      {GoogleAndroidFree, "farm.game", "market://details?id=farm.game", ""},
      {GoogleAndroidFree, "", nullptr, "formError"},
  };
  for (const auto& [edition, application, opened, shown] : cases) {
    Session session({.Configure = [edition = edition, application = application](GameConfig& config) {
      config.Publisher = edition;
      config.ApplicationID = application;
    }});
    // The session's own start is the first, so two restarts make the third, at which the request
    // is due.
    session.Restart();
    session.Restart();
    session.GoTo("mainmenu");
    session.Wait(1.1f);
    // The count goes up in each edition, even where no dialog can be shown.
    EXPECT_EQ(RateControl::instance->ShowCount, 1) << PublisherName(edition);
    if (opened) {
      ASSERT_EQ(TopDialog(), "formRate");
      session.Tap("btRateNow");
      EXPECT_THAT(session.Host().OpenedLinks, ElementsAre(opened));
    } else {
      EXPECT_EQ(TopDialog(), "") << PublisherName(edition);
      // The extras can still ask for the page: nothing opens, and the player is not asked again.
      RateControl::RateNow();
      EXPECT_THAT(session.Host().OpenedLinks, testing::IsEmpty()) << PublisherName(edition);
    }
    session.Wait(1);
    EXPECT_EQ(TopDialog(), shown) << PublisherName(edition);
    // Rating and a failed attempt to open the page end alike: the player is not asked again.
    EXPECT_TRUE(RateControl::instance->DontAsk);
  }
}

TEST(StoreLinks, FollowTheEdition) {
  using enum Publisher;
  // One configuration holds the identifiers of all the stores and only the edition changes, so a
  // link built from the wrong identifier would show.
  GameConfig config;
  config.iOSStoreHost = "store";
  config.iOSAppIDFree = "1";
  config.iOSAppIDFull = "2";
  config.iOSArtistID = "3";
  config.ApplicationID = "app";
  config.MacStorePage = "https://mac";
  config.WebSite = "https://site";
  const char* artist = "itms://store/WebObjects/MZStore.woa/wa/viewArtist?artistId=3";
  const struct {
    Publisher edition;
    const char *system, *rating, *more;
  } cases[] = {
      {iOSFree, "iPhone OS 12.4", "itms-apps://store/app/id1", artist},
      {iOSFull, "iOS 7.0", "itms-apps://store/app/id2", artist},
      {iOSFull, "iPhone OS 6.1",
       "itms-apps://store/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=2", artist},
      {GoogleAndroidFree, "", "market://details?id=app", "market://search?q=pub:Quillmoss Games"},
      {AmazonAndroidFull, "", "amzn://apps/android?p=app", "amzn://apps/android?p=app&showAll=1"},
      {MacAppStore, "", "", "https://mac"},
      {WindowsStore, "", "", "ms-windows-store://search/?query=Quillmoss Games"},
      {WindowsStoreFull, "", "", "https://site"},
  };
  for (const auto& [edition, system, rating, more] : cases) {
    config.Publisher = edition;
    // The major version matters to the iOS editions. Version 6 gets the older review address,
    // while 7, the lowest with the short form here, and 12 get the app's page.
    EXPECT_EQ(RatingLink(config, MajorVersion(system)), rating);
    EXPECT_EQ(MoreGamesLink(config), more);
    // With nothing but the edition set, the rating link must be empty rather than an address with
    // a hole in it.
    GameConfig bare;
    bare.Publisher = edition;
    EXPECT_EQ(RatingLink(bare, MajorVersion(system)), "");
  }
}

}  // namespace
}  // namespace game
