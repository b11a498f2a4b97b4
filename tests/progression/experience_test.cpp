/*
 * Plays through level-ups in a running story session: when the dialog opens, when its rewards are
 * paid and where levels end. Tests set the player's XP directly, wait for the dialog to go live,
 * and end it by a button, a key, a general closing or a restart. The saved player data then shows
 * whether level, diamonds and unlocked items were granted exactly once.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "progression/farm_level_up.h"
#include "progression/xp_bar.h"
#include "story_session.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
const Names kLevel2Items{"corn", "orange", "mr_scarecrow"};

void AwaitLevelUp(Session& session) {
  session.Await("the level-up", [] { return Farm::instance->FarmLevelUp->IsLive(); });
  session.Settle();
}

TEST(Experience, TheBarWaitsForEachLevelUpToBeClosed) {
  StorySession session(StorySession::kWholeStory);
  // Level 2 takes 60 and level 3 takes 380, which leaves the 40 shown by the bar at the end.
  PlayerData().XP = 60 + 380 + 40;
  AwaitLevelUp(session);
  // However long the dialog stays open, the second level-up must wait and the first one's diamonds
  // stay unpaid.
  session.Wait(8);
  EXPECT_EQ(PlayerData().XPLevel, 2);
  EXPECT_EQ(PlayerData().Diamonds, 0);

  session.Tap("FarmLevelUp/btOk");
  EXPECT_EQ(PlayerData().NewItemsUnlocked, kLevel2Items);
  session.Await("level 3", [] { return PlayerData().XPLevel == 3; });
  session.Tap("FarmLevelUp/btClose");
  session.Wait(3);
  // Level 2 pays 10 and level 3 pays 12.
  EXPECT_EQ(PlayerData().Diamonds, 10 + 12);
  EXPECT_EQ(PlayerData().NewItemsUnlocked.size(), 6u);
  EXPECT_EQ(XPBar::instance->XPValue->Value(), "40/530");
}

TEST(Experience, ALevelUpIsSettledOnceHoweverItsDialogEnds) {
  const std::pair<const char*, std::function<void(Session&)>> endings[] = {
      {"closed", [](Session& session) { session.Key("Escape"); }},
      {"swept away", [](Session&) { Dialogs::CloseModals(); }},
      {"quit", [](Session&) {}},
  };
  for (const auto& [name, end] : endings) {
    StorySession session(StorySession::kWholeStory);
    PlayerData().XP = 60;
    AwaitLevelUp(session);
    end(session);
    session.Reopen();
    EXPECT_EQ(PlayerData().XPLevel, 2) << name;
    EXPECT_EQ(PlayerData().Diamonds, 10) << name;
    EXPECT_EQ(PlayerData().NewItemsUnlocked, kLevel2Items) << name;
  }
}

TEST(Experience, ALevelUpDoesNotOpenBehindADialogThatCoversTheFarm) {
  StorySession session(StorySession::kWholeStory);
  session.Tap("btShop");
  PlayerData().XP = 60;
  session.Wait(3);
  // The shop covers the farm, so the XP is there but the level has to wait until it closes.
  EXPECT_EQ(PlayerData().XPLevel, 1);
  session.Key("Escape");
  AwaitLevelUp(session);
  EXPECT_EQ(Dialogs::Modals.size(), 1u);
}

TEST(Experience, EndsAtLevel22) {
  StorySession session(StorySession::kWholeStory, [](PlayerSaveData& data) {
    // Far more XP than one level needs: after level 22 the rest must not open another dialog.
    data.XPLevel = 21;
    data.XP = 20000;
  });
  session.Tap("FarmLevelUp/btOk");
  EXPECT_TRUE(session.StaysQuiet());
  EXPECT_EQ(PlayerData().XPLevel, 22);
  EXPECT_EQ(PlayerData().Diamonds, 48);
  EXPECT_EQ(XPBar::instance->XPLevel->Value(), Translate("maxtitle"));
}

}  // namespace
}  // namespace game
