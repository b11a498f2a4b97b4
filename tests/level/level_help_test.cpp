/*
 * Checks which help texts a level shows, in what order, what they frame and when none may appear.
 * The fixture turns on the help that its base turns off. A text is recognised by its tag, which is
 * the last entry of the player's Help list while its dialog is open, and the same list tells the
 * game which texts have been seen.
 */
#include "board/board_tab.h"
#include "level/form_help.h"
#include "level/level_tutorial.h"
#include "played_level.h"

namespace game {
namespace {

class LevelHelp : public PlayedLevel {
 protected:
  // Runs after the base's constructor, which turned the help off, so this value is the one that
  // holds.
  LevelHelp() { PlayerData().ShowHelp = true; }

  void AwaitHelp(std::string_view tag) {
    AwaitDialog("formHelp");
    EXPECT_EQ(PlayerData().Help.back(), tag);
  }
  // An object is framed when its position lies within an active hole of the mask. In the hole's
  // own coordinates the distance from its origin must be under half its size on both axes: with a
  // hole 100 wide, a position 40 to the side gives 40 - 50 = -10, which is inside.
  static bool IsFramed(const Object* object) {
    const LevelTutorial& help = *LevelUI::instance->LevelTutorial;
    return std::ranges::any_of(std::array{help.HelpMask, help.HelpMask2}, [object](const Object* hole) {
      const Vec2 offset = glm::abs(Vec2(hole->ToLocal(object->Position()))) - hole->Size() / 2.0f;
      return hole->ActiveInScene() && offset.x < 0 && offset.y < 0;
    });
  }
};

TEST_F(LevelHelp, TheFirstOrderFramesWhatEachTextIsAboutAndOnlyOnce) {
  Start(1);
  AwaitHelp("help_customer");
  EXPECT_TRUE(IsFramed(Game.Find("LevelGoal")));
  Game.Tap("btHelp");
  AwaitHelp("help_swapmode");
  EXPECT_TRUE(IsFramed(Board::board->BoardTabinColunaLinha(9, 4)->Owner()));
  EXPECT_FALSE(IsFramed(Board::board->BoardTabinColunaLinha(8, 4)->Owner()));
  Game.Tap("btHelp");
  AwaitHelp("showtutorial");
  EXPECT_TRUE(IsFramed(Game.Find("btLevelOptions")));
  Game.Tap("btHelp");
  // A tap on btHelp does not close this text. It waits for an answer, btKeepHelp or btNoHelp.
  EXPECT_TRUE(Shows("formHelp"));
  Game.Tap("btKeepHelp");
  AwaitHelp("help_crate");
  Game.Tap("btHelp");

  // The texts above have been seen by now, so the same level must run for 6 s without a dialog.
  LevelUI::instance->RestartLevel();
  AwaitPlay();
  EXPECT_FALSE(Game.WaitUntil([] { return Dialogs::IsThereAnyVisible(); }, 6));
}

TEST_F(LevelHelp, APressThatBeganBeforeATextCannotTakeItAway) {
  Start(1);
  AwaitHelp("help_customer");
  Game.Tap("btHelp");
  // The player goes on to drag a piece as soon as input is free, while the bubble is still on its way out.
  Game.MoveTo(Game.PointOf(Board::board->BoardTabinColunaLinha(6, 5)->Owner()));
  Game.Settle();
  ASSERT_TRUE(LevelUI::instance->LevelTutorial->formHelp->IsLive());
  Game.Press();
  // This text opened under a press that was already down, so letting go must not count as a tap on
  // it. A new tap must.
  AwaitHelp("help_swapmode");
  Game.Wait(1);
  Game.Release();
  Game.Wait(0.5f);
  EXPECT_TRUE(Shows("formHelp"));
  Game.Tap("btHelp");
  AwaitHelp("showtutorial");
}

TEST_F(LevelHelp, SayingNoEndsTheHelp) {
  // With the first two texts marked as seen, the level opens with the one that has btNoHelp.
  PlayerData().Help = {"help_customer", "help_swapmode"};
  Start(1);
  Game.Tap("btNoHelp");
  EXPECT_FALSE(PlayerData().ShowHelp);
  EXPECT_FALSE(Game.WaitUntil([] { return Dialogs::IsThereAnyVisible(); }, 6));
}

TEST_F(LevelHelp, WithHelpOffAWaterLevelStaysUndarkened) {
  PlayerData().ShowHelp = false;
  Start(1, true);
  Game.Wait(4);
  EXPECT_EQ(PlayerData().Help, std::vector<std::string>{"help_mud"});
  EXPECT_EQ(Game.Find("Darkening"), nullptr);
}

}  // namespace
}  // namespace game
