/*
 * Checks the controls that lead out of the game against the settings of a build. Each table case
 * starts a fresh Session whose Configure callback fills in a GameConfig, Reach brings the player
 * to the control's place, and the test looks for the button there. Where a link is expected, the
 * test taps the button and compares what the host gathered in OpenedLinks. The last test changes
 * the settings in a running game instead, and compares where two buttons stand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/main.h"
#include "player/session.h"

namespace game {
namespace {

using Setting = std::function<void(GameConfig&)>;

constexpr char kSite[] = "https://maker.example/";

void SetSite(GameConfig& config) { config.WebSite = kSite; }

// The login and the backend have a setter each, so that a test can give a build one half without
// the other.
void SetLogin(GameConfig& config) {
  config.SocialAuthorizeUrl = "https://login.example/authorize";
  config.SocialTokenUrl = "https://login.example/token";
  config.SocialUserUrl = "https://login.example/me";
  config.SocialClientID = "farm";
}

void SetBackend(GameConfig& config) {
  config.BackendUrl = "https://backend.example";
  config.BackendTitleID = "F4";
}

// Goes where the control lies: the main menu, its extras form, or the scene of the maker's games.
void Reach(Session& session, std::string_view place) {
  session.GoTo(place == "extras" ? "mainmenu" : place);
  if (place == "extras") session.Tap("btExtras");
  if (place == "crosspromotion") session.Wait(4);
}

TEST(LinkControls, EachShowsOnceTheBuildGivesItSomewhereToLeadAndGoesThere) {
  const struct {
    Setting Set;
    const char* Place;
    const char* Button;
    std::string Opens;
  } cases[] = {
      {SetSite, "mainmenu", "btMoreGames", kSite},
      {SetSite, "extras", "formExtras/btMoreGames", kSite},
      {[](GameConfig& config) { config.Publisher = Publisher::WindowsStore; }, "extras", "formExtras/btMoreGames",
       "ms-windows-store://search/?query=Quillmoss Games"},
      {[](GameConfig& config) { config.SocialPage = "https://social.example/maker"; }, "crosspromotion", "btFacebook",
       "https://social.example/maker"},
      {[](GameConfig& config) {
         // The edition brings this button to the extras form and the page gives it its target. The
         // edition alone is among the cases of the next test, where the button stays away.
         config.Publisher = Publisher::WindowsStore;
         config.SocialPage = "https://social.example/maker";
       },
       "extras", "formExtras/btFacebook", "https://social.example/maker"},
      {[](GameConfig& config) { config.NewsPage = "https://news.example/maker"; }, "crosspromotion", "btTwitter",
       "https://news.example/maker"},
      {[](GameConfig& config) { config.Email = "hello@maker.example"; }, "crosspromotion", "btEmail",
       "mailto:hello@maker.example?subject=Vessa%27s%20Farm&body="},
      // The games of the built-in list lead to the maker's web site.
      {SetSite, "crosspromotion", "btMoreInfo", kSite},
      {[](GameConfig& config) {
         // The main menu's button needs both halves. Either one alone leaves it hidden, as the
         // next test shows.
         SetLogin(config);
         SetBackend(config);
       },
       "mainmenu", "btFacebook", "https://login.example/authorize?"},
  };
  for (const auto& [set, place, button, opens] : cases) {
    Session session({.Configure = set});
    Reach(session, place);
    // btMoreInfo belongs to the chosen game, so the tile of a game that offers it has to be tapped
    // first.
    if (std::string_view(button) == "btMoreInfo") session.Tap("Snowdrift Post/btGame");
    ASSERT_TRUE(session.Find(button)) << button << " in " << place;
    session.Tap(button);
    // One tap must open exactly one link. The assertion also guards the index below, since an
    // empty list has no first element.
    ASSERT_EQ(session.Host().OpenedLinks.size(), 1) << button << " in " << place;
    // A prefix is enough because the login address goes on after its question mark with parameters
    // that the table does not spell out.
    EXPECT_THAT(session.Host().OpenedLinks[0], testing::StartsWith(opens)) << button << " in " << place;
    EXPECT_EQ(session.Errors(), 0);
  }
}

TEST(LinkControls, HalfTheirSettingsShowNone) {
  const struct {
    Setting Set;
    const char* Place;
    const char* Button;
  } cases[] = {
      {SetLogin, "mainmenu", "btFacebook"},
      {SetBackend, "mainmenu", "btFacebook"},
      // The edition has the page, but the build does not say where it is.
      {[](GameConfig& config) { config.Publisher = Publisher::WindowsStore; }, "extras", "formExtras/btFacebook"},
  };
  for (const auto& [set, place, button] : cases) {
    Session session({.Configure = set});
    Reach(session, place);
    // The extra second gives a button that turns up late the time to appear, so that its absence
    // means something.
    session.Wait(1);
    EXPECT_FALSE(session.Find(button)) << button << " in " << place;
  }
}

TEST(LinkControls, TheMakersGamesAreOfferedOnceAnyOfTheirLinksIsSet) {
  const Setting cases[] = {
      [](GameConfig& config) { config.Email = "hello@maker.example"; },
      [](GameConfig& config) { config.SocialPage = "https://social.example/maker"; },
      [](GameConfig& config) { config.NewsPage = "https://news.example/maker"; },
      SetSite,
      // The list on the server names its games' links.
      [](GameConfig& config) { config.CrossPromotionUrl = "https://games.example/"; },
  };
  // Each setting stands alone in a session of its own, which shows that one link is enough to
  // offer the form's button.
  for (const Setting& set : cases) {
    Session session({.Configure = set});
    Reach(session, "extras");
    EXPECT_TRUE(session.Find("formExtras/btOurGames"));
  }
}

TEST(LinkControls, TheLevelEditorTakesThePlaceOfAMissingMoreGames) {
  Session session({.Configure = [](GameConfig& config) {
    SetSite(config);
    config.LevelEditor = true;
  }});
  session.GoTo("mainmenu");
  session.Wait(3);
  // Both buttons are configured here, so this is the place of btMoreGames while it is shown. The
  // level editor's button must stand at this very point later.
  const Vec2 first = session.PointOf(session.Find("btMoreGames"));

  // The setting changes under a running game, so the menu is left for the farm and entered again
  // before its buttons are looked at.
  Main::main->Config.WebSite.clear();
  session.GoTo("farm");
  session.GoTo("mainmenu");
  session.Wait(3);
  EXPECT_FALSE(session.Find("btMoreGames"));
  EXPECT_EQ(session.PointOf(session.Find("btLevelEditor")), first);
}

}  // namespace
}  // namespace game
