/*
 * Plays through the screens around the game with a simulated session: first start, splash
 * pictures, options, language and intro. The tests tap controls by name or press keys, let time
 * pass, and then read the active scene, the top dialog or the saved data. Reach and PressAndWait
 * settle the session around these steps, so that a tap does not fall into a running animation.
 * Some tests restart the session to see what was kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "core/interface_options.h"
#include "core/intro.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/main_menu.h"
#include "core/publisher_splash.h"
#include "level/level_ui.h"
#include "platform/render/bitmap.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "player/session.h"

namespace game {
namespace {

using testing::ElementsAre;

void Reach(Session& session, const std::string& scene) {
  session.Await(scene, [&scene] { return ActiveSceneName() == scene; });
  // The scene's name can change before its screen is ready for input, so one more frame runs and
  // the animations are left to finish.
  session.Frame();
  session.Settle();
}

// The dialog opened last is at the back of the list. An empty name means that none is open.
std::string TopDialog() { return Dialogs::Modals.empty() ? "" : Dialogs::Modals.back()->Owner()->Name; }

void PressAndWait(Session& session, std::string_view key) {
  session.Settle();
  session.Key(key);
  session.Wait(1);
}

void StoreEdition(GameConfig& config) {
  config.Publisher = Publisher::MacAppStore;
  config.WebSite = "https://maker.example/";
}

TEST(FrontScreens, AFirstStartLeadsThroughEveryFormAndBack) {
  Session session({.Configure = StoreEdition});
  Reach(session, "terms");
  session.Tap("formTermsPrivacy/btPrivacy");
  PressAndWait(session, "Escape");
  // Escape leaves the terms form open: the player has to accept to get on.
  EXPECT_EQ(TopDialog(), "formTermsPrivacy");
  session.Tap("btAccept");
  Reach(session, "mainmenu");
  EXPECT_EQ(Main::main->player().Name, "Local");

  session.Tap("btOptions");
  EXPECT_EQ(TopDialog(), "formOptions");
  PressAndWait(session, "Return");
  session.Tap("btExtras");
  session.Tap("formExtras/btTerms");
  session.Tap("btCredits");
  Reach(session, "credits");
  session.Tap(Vec2(5, 5));
  Reach(session, "mainmenu");
  // The first page was opened from the terms form at the start and the second from the extras, so
  // the order matters.
  EXPECT_THAT(session.Host().OpenedLinks, ElementsAre("https://maker.example/policy/", "https://maker.example/terms/"));

  PressAndWait(session, "Escape");
  EXPECT_EQ(TopDialog(), "formQuitGame");
  // Escape closes the question that it has just opened. The third press brings it back for the
  // answer.
  PressAndWait(session, "Escape");
  EXPECT_EQ(TopDialog(), "");
  PressAndWait(session, "Escape");
  session.Tap("btYes");
  EXPECT_TRUE(session.QuitRequested());

  // The terms are asked for only once.
  session.Restart();
  Reach(session, "mainmenu");
  EXPECT_EQ(session.Errors(), 0);
}

TEST(FrontScreens, ThePublishersPicturesEndAtTheFirstMissingOne) {
  Session session({.PrepareHost = [](SimulatedHost& host) {
    // Points the folder of the pictures to one that the test can write to.
    host.Info.StreamingAssetsFolder = host.Info.DataFolder;
    // The widths 1 and 3 tell the pictures apart. The second file is left out, so the third must
    // not be shown although it exists.
    ASSERT_TRUE(WritePng(Bitmap(1, 1), host.Info.DataFolder / "splash1.jpg"));
    ASSERT_TRUE(WritePng(Bitmap(3, 3), host.Info.DataFolder / "splash3.jpg"));
  }});
  session.Wait(2.9f);
  EXPECT_EQ(FindComponent<PublisherSplash>()->SplashSprites->Sprite->Size.x, 1);
  session.Wait(0.3f);
  EXPECT_EQ(ActiveSceneName(), "splash");

  // A click cuts the logo's five seconds short.
  session.Tap(Vec2(5, 5));
  session.Wait(1.1f);
  EXPECT_TRUE(LoadingScreen::LoadingNow);
}

TEST(FrontScreens, CancelTakesBackTheSettingsButNotTheHelpSwitches) {
  Session session;
  session.GoTo("mainmenu");
  session.Tap("btOptions");
  auto* options = Main::main->formOptions->Owner()->Get<interfaceOptions>();
  // Gives the options a level screen to refer to, though none is being played. Closing the form
  // has to clear the reference, which the last check looks at.
  options->LevelUI = SceneRoot()->AddChild("Level")->SetActive(false)->Add<LevelUI>();
  // Each tap flips a switch that starts out on.
  for (const char* box : {"cbMusic", "cbFullScreen", "cbShowHint"}) session.Tap(box);
  EXPECT_FALSE(Main::main->SaveData.Music);
  EXPECT_FALSE(session.Host().FullScreen);

  // Escape counts as cancel here. Music and full screen return to what they were, while the hint
  // switch keeps its new value.
  PressAndWait(session, "Escape");
  EXPECT_TRUE(Main::main->SaveData.Music);
  EXPECT_TRUE(session.Host().FullScreen);
  EXPECT_FALSE(PlayerData().ShowHint);
  EXPECT_FALSE(options->LevelUI);
}

TEST(FrontScreens, TheLanguageFollowsTheLocaleUntilOneIsPicked) {
  Session session({.PrepareHost = [](SimulatedHost& host) { host.Info.Locale = "pt_BR"; }});
  EXPECT_EQ(Main::main->SaveData.GameLanguage, "Portuguese");
  session.GoTo("mainmenu");
  session.Tap("btOptions");
  session.Tap("btLanguage");
  session.Wait(0.6f);
  session.Tap("Japanese");
  PressAndWait(session, "Escape");
  EXPECT_EQ(TopDialog(), "formOptions");
  EXPECT_EQ(Main::main->formOptions->Owner()->Get<interfaceOptions>()->btFlag->Sprite->Name, "Japan");
  session.Restart();
  // The host still reports the Portuguese locale, so the saved choice has to win over it after a
  // restart.
  EXPECT_EQ(Languages().CurrentLanguage(), "Japanese");
}

TEST(FrontScreens, PlayLeadsThroughTheIntrosPagesToTheFarm) {
  Session session;
  session.GoTo("mainmenu");
  session.Tap("btPlay");
  session.Key("Return");
  Reach(session, "intro");
  EXPECT_FALSE(PlayerData().NeedShowIntro);

  const Intro* intro = FindComponent<Intro>();
  // Every page takes two taps: one completes the text and brings up the label, the next turns the
  // page. The tap on the last page starts the switch to the farm.
  for (int page = 1; page <= Intro::kPages; ++page) {
    session.Tap(Vec2(5, 5));
    session.Await("the page", [intro] { return intro->labelClickToContinue->IsLive(); });
    EXPECT_EQ(intro->IntroPos, page);
    session.Tap(Vec2(5, 5));
  }
  session.Wait(1.1f);
  EXPECT_TRUE(LoadingScreen::LoadingNow);
  EXPECT_EQ(LoadingScreen::LevelToLoad, "farm");
}

TEST(FrontScreens, ASecondPlayStartsNoSecondSwitch) {
  Session session;
  session.GoTo("mainmenu");
  MainMenu::instance->Play();
  session.Wait(0.3f);
  // With the intro no longer needed, a second Play that took effect would lead elsewhere. That the
  // intro is still the target shows that the call was ignored.
  PlayerData().NeedShowIntro = false;
  MainMenu::instance->Play();
  session.Wait(1.2f);
  EXPECT_EQ(LoadingScreen::LevelToLoad, "intro");
}

}  // namespace
}  // namespace game
