/*
 * Checks how farm quests count progress, when new days are released, and how the book shows and
 * pays them. The counting tests work on the player's record from the main menu, without entering
 * the farm; the book tests enter it and tap through the pages. Quests stay in the list in the
 * order they were added, and both the counting and the layout of the book depend on that order.
 */
#include <gtest/gtest.h>

#include "core/farm_quests.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "progression/book_page.h"
#include "progression/frame_book.h"
#include "progression/quest_schedule.h"
#include "story_session.h"

namespace game {
namespace {

// Keeps the order of the list, which is the order of release and not that of the days.
std::vector<int> Days() {
  std::vector<int> days;
  for (const FarmQuest& quest : PlayerData().FarmQuests.Quests) days.push_back(quest.Day);
  return days;
}

FarmQuest Quest(int day, std::vector<FarmQuestItem> tasks) { return {.Day = day, .FarmQuestItems = std::move(tasks)}; }

TEST(Quests, ACountGoesToTheEarliestOpenTaskOnly) {
  using enum FarmQuestType;
  Session session;
  session.GoTo("mainmenu");
  FarmQuests& quests = PlayerData().FarmQuests;
  // Order 7 is a target by number, unlike the other tasks, whose first value is an amount to
  // reach.
  quests.AddQuest(Quest(1, {{Buy, 2, "", "corn"}, {Sell, 90, "", "corn"}, {Order, 7, "", ""}}));
  quests.AddQuest(Quest(2, {{Buy, 2, "", "corn"}, {Upgrade, 1, "", "farm"}}));
  const auto& first = quests.Quests[0].FarmQuestItems;
  const auto& second = quests.Quests[1].FarmQuestItems;

  // Names match by exact case, so only three of the five count: two fill the first task and the
  // third goes on to the second quest.
  for (const char* name : {"corn", "Corn", "orange", "corn", "corn"}) quests.BoughtItem(name);
  EXPECT_EQ(first[0].QtdeCompleted, 2);
  EXPECT_EQ(second[0].QtdeCompleted, 1);

  // A sale is counted whole even when it passes the target: 85 + 8 gives 93 of 90. The task is
  // then done, and the last 5 are not added.
  for (int sold : {85, 8, 5}) quests.SellItem("corn", sold);
  EXPECT_EQ(first[1].QtdeCompleted, 93);
  quests.OrderCompleted(6);
  EXPECT_FALSE(quests.Completed(1));
  quests.OrderCompleted(7);
  // Repeating the order must not finish the quest a second time; the number to claim below stays
  // at 1.
  quests.OrderCompleted(7);
  // Only the second quest has an upgrade task, and it is met although the purchase before it is
  // still open.
  quests.UpgradeFarm();
  EXPECT_TRUE(quests.Completed(1));
  EXPECT_TRUE(second[1].Completed);
  EXPECT_FALSE(quests.Completed(2));
  EXPECT_EQ(PlayerData().NewQuests, 2);
  EXPECT_EQ(PlayerData().NewQuestsToClaim, 1);
}

TEST(Quests, DaysComeWithTheLevelAndDoNotWaitForEachOther) {
  Session session;
  session.GoTo("mainmenu");
  // At the level of a new game nothing is due; the first day comes only through an explicit
  // release.
  quest_schedule::ReleaseDueDays();
  EXPECT_TRUE(Days().empty());

  quest_schedule::Release(1);
  // A day that is in the list already is not added again.
  quest_schedule::Release(1);
  PlayerData().XPLevel = 4;
  // Level 4 brings days 3 and 4 while day 1 is open. Day 2 is held back until day 1 is completed,
  // so it ends up last in the list.
  quest_schedule::ReleaseDueDays();
  PlayerData().FarmQuests.Quests[0].Completed = true;
  quest_schedule::ReleaseDueDays();
  EXPECT_EQ(Days(), (std::vector{1, 3, 4, 2}));

  PlayerData().XPLevel = 21;
  quest_schedule::ReleaseDueDays();
  EXPECT_EQ(Days().back(), 21);
  PlayerData().XPLevel = 22;
  quest_schedule::ReleaseDueDays();
  // Level 22 adds more than its own day: the list ended with day 21 before and now has 23 entries.
  EXPECT_EQ(Days().size(), 23u);
}

TEST(Quests, EveryTaskHasATextThatNamesItsTarget) {
  Session session;
  session.GoTo("mainmenu");
  int experience = 0, diamonds = 0;
  for (int day = 1; day <= quest_schedule::kLastDay; ++day) {
    const FarmQuest quest = quest_schedule::QuestOfDay(day);
    experience += quest.XPBonus;
    diamonds += quest.DiamondBonus;
    for (const FarmQuestItem& task : quest.FarmQuestItems) {
      // A missing text stops the test, since the search in the next check needs a real one.
      ASSERT_TRUE(Languages().Has(task.Tag)) << task.Tag;
      // The amount must stand between two spaces, so a target of 90 is not satisfied by a text
      // that says 190. An amount of 1 may go unmentioned.
      EXPECT_TRUE(task.Qtde == 1 || Translate(task.Tag).find(Format(" {0} ", task.Qtde)) != std::string::npos)
          << task.Tag;
    }
  }
  // The totals pin the rewards of the whole schedule, so a change to any one bonus has to be made
  // here as well, unless another offsets it.
  EXPECT_EQ(experience, 1659);
  EXPECT_EQ(diamonds, 561);
}

TEST(Book, OpensOnTheFirstOpenQuestAndPaysAClaimOnce) {
  StorySession session(StorySession::kWholeStory, [](PlayerSaveData& data) {
    for (int day = 1; day <= 5; ++day) quest_schedule::Release(day);
    data.FarmQuests.Quests[0].Completed = data.FarmQuests.Quests[1].Completed = true;
  });
  session.Tap("btBook");
  const frameBook* book = session.Find("frameBook")->Get<frameBook>();
  // Five quests at two to a page need three pages, and the right half of the last stays empty.
  ASSERT_EQ(book->BookPages.size(), 3u);
  // The first two quests are completed, so the book opens on the second page, with quests 3 and 4.
  EXPECT_EQ(book->ActivePageIndex, 1);
  EXPECT_FALSE(book->BookPages[2]->Right.Root->ActiveSelf());
  EXPECT_EQ(PlayerData().NewQuests, 0);
  // What can be claimed lies one page back, so no claim button is showing here.
  EXPECT_EQ(session.Find("btClaim"), nullptr);

  session.Tap("Quests/btPrior");
  session.Tap("Right/btClaim");
  session.Wait(5);
  EXPECT_EQ(PlayerData().XP, 12);
  EXPECT_EQ(PlayerData().Diamonds, 10);

  session.Reopen();
  session.Tap("btBook");
  session.Tap("Quests/btPrior");
  // Only the right-hand quest was paid; the left one can still be claimed after a restart.
  EXPECT_NE(session.Find("Left/btClaim"), nullptr);
  EXPECT_EQ(session.Find("Right/btClaim"), nullptr);
  EXPECT_EQ(session.Errors(), 0);
}

TEST(Book, OpensWithNoQuestsAndLeafsThroughItsLessons) {
  StorySession session(StorySession::kWholeStory);
  session.Tap("btBook");
  const frameBook* book = session.Find("frameBook")->Get<frameBook>();
  // Turning the page with no quests must leave the notice in place and raise no error.
  session.Tap("Quests/btNext");
  EXPECT_TRUE(book->NoQuests->ActiveInScene());

  session.Tap("btTutorial");
  for (const auto& [button, section] :
       {std::pair{"btFarmLessons", &book->TutorialFarm}, std::pair{"btPuzzleLessons", &book->TutorialGamePlay}}) {
    session.Tap(button);
    for (Object* page : section->Pages) {
      EXPECT_TRUE(page->ActiveInScene());
      for (const Text* text : page->GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->Value();
      session.Tap("Tutorial/btNext");
    }
    // Next was tapped on the last page too; as many steps back as there are pages must end at the
    // choice of categories.
    for (std::size_t turn = 0; turn < section->Pages.size(); ++turn) session.Tap("Tutorial/btPrior");
    EXPECT_TRUE(book->TutorialCategory->ActiveInScene());
  }
  EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace game
