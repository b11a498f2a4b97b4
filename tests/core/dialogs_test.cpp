/*
 * Drives the dialogs on the main menu through a simulated session and checks what happens when
 * shows, closes, clicks and scene switches overlap. The fixture goes to the menu first, since the
 * windows are built on the canvas of Main::main. Many checks depend on the waits: they look in the
 * middle of an animation and again after its end. Count supplies the actions whose number of runs
 * shows whether a dialog called back once, twice or not at all.
 */
#include "core/dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_statistics.h"
#include "core/animated_value.h"
#include "core/animation_utils.h"
#include "core/form_dialog.h"
#include "core/form_error.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "player/session.h"
#include "scenes/core/core_scenes.h"
#include "scenes/kit/window.h"

namespace game {
namespace {

class OnTheMenu : public testing::Test {
 protected:
  OnTheMenu() { session.GoTo("mainmenu"); }
  Action Count(int& calls) {
    // The counter is held by reference, so it has to live for as long as the action may still run.
    return {Main::main, [&calls] { ++calls; }};
  }
  kit::WindowParts MakeWindow() { return kit::Window(Main::main->Canvas, "formTest", "options", {500, 300}); }
  void Click() { session.Tap(Vec2(5, 400)); }

  Session session;
};

TEST_F(OnTheMenu, ADelayedShowRunsItsActionAtOnceAndBlocksInputUntilTheBackdropIsIn) {
  Dialog* dialog = MakeWindow().Dialog;
  int shows = 0;
  Dialogs::ShowDialog(dialog, 1.5f, ShowDialogEffect::Fade, Count(shows));
  // The second call comes while the first still waits. It must neither run its action nor add a
  // second entry, and it must not cut the delay short.
  Dialogs::ShowDialog(dialog, 0, ShowDialogEffect::Fade, Count(shows));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Dialogs::Modals.size(), 1u);
  session.Wait(1.9f);
  // At 1.9 seconds the backdrop is still clear although the delay of 1.5 is over, and input stays
  // blocked. By 2.3 seconds it has reached its full 0.7 and the block is gone.
  EXPECT_EQ(dialog->Black->Color.a, 0);
  EXPECT_TRUE(Main::main->IsUiBlocked());
  session.Wait(0.4f);
  EXPECT_FLOAT_EQ(dialog->Black->Color.a, 0.7f);
  EXPECT_FALSE(Main::main->IsUiBlocked());
}

TEST_F(OnTheMenu, AShowCancelsAPendingClose) {
  const kit::WindowParts window = MakeWindow();
  int hides = 0;
  Dialogs::ShowDialog(window.Root);
  session.Settle();
  Dialogs::CloseDialog(window.Dialog, Count(hides));
  // Long enough for the close to be under way, but not finished. The new show has to drop the
  // close together with its action and bring the window back to its place.
  session.Wait(0.6f);
  Dialogs::ShowDialog(window.Root);
  session.Wait(2);
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(window.Root->Position().y, 0);
  session.Tap("formTest/btClose");
  session.Wait(1);
  EXPECT_FALSE(window.Root->ActiveSelf());
  EXPECT_TRUE(Dialogs::Modals.empty());
}

TEST_F(OnTheMenu, AClosingDialogTakesNoInput) {
  const kit::WindowParts window = MakeWindow();
  int clicks = 0;
  window.Close->OnClick.Add(window.Dialog, [&clicks] { ++clicks; });
  Dialogs::ShowDialog(window.Root);
  session.Tap("formTest/btClose");
  // Lifts the general block on input. What refuses the second tap is then the closing dialog
  // itself.
  Main::main->BlockedUITickCount = 0;
  session.Wait(0.05f);
  session.Tap(session.PointOf(window.Close->Owner()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(OnTheMenu, ASceneSwitchHidesTheDialogsThatWereOpen) {
  session.Tap("btOptions");
  LoadingScreen::LoadLevel("credits");
  // Checked before any time passes: the list has to be empty as soon as the switch is asked for.
  EXPECT_TRUE(Dialogs::Modals.empty());
  session.Settle();
  EXPECT_FALSE(Main::main->formOptions->Owner()->ActiveSelf());
}

TEST_F(OnTheMenu, ASwitchAskedForDuringAnotherStillArrives) {
  // The three waits place the second request at different stages of the first switch. Each time
  // the later request must win, and the black cover must be gone.
  for (const float after : {0.2f, 1.0f, 2.0f}) {
    LoadingScreen::LoadLevel("credits");
    session.Wait(after);
    LoadingScreen::LoadLevel("mainmenu");
    session.Wait(6);
    EXPECT_EQ(ActiveSceneName(), "mainmenu") << after;
    EXPECT_FALSE(Main::main->BlackFront->ActiveSelf()) << after;
  }
}

TEST_F(OnTheMenu, TheInformationFormRunsItsActionOnce) {
  int closes = 0;
  formError::instance->Show("cloudsave", "cloudsucess", Count(closes));
  session.Tap("formError/btOk");
  session.Wait(1);
  // Shows the same form again without an action. Closing it must not run the one left from the
  // first time.
  Dialogs::ShowDialog(formError::instance->Owner());
  Dialogs::CloseModals();
  EXPECT_EQ(closes, 1);
}

TEST_F(OnTheMenu, AClickFinishesAStoryLineAndALaterOneClosesIt) {
  formDialog* box = scenes::BuildStoryBox(Main::main->Canvas);
  int closes = 0;
  box->Show("intro_1", DialogCharacter::Sam, {}, Count(closes));
  session.Settle();
  EXPECT_TRUE(box->WritingText);
  EXPECT_FALSE(AnimationUtils::CanPlaySound);
  Click();
  // The first click completes the text. The second follows at once and must not close the box,
  // which is why no close is counted yet; after 0.3 seconds a click does.
  Click();
  EXPECT_TRUE(box->labelClickToContinue->IsLive());
  EXPECT_EQ(closes, 0);

  session.Wait(0.3f);
  Click();
  // The box is already closing from the click, so this forced close must not run the action a
  // second time.
  box->CloseDialogDeQualquerJeito();
  session.Wait(1);
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(PlayerData().FarmDialogs, testing::ElementsAre("intro_1"));
  EXPECT_FALSE(box->IsActive());
  EXPECT_TRUE(AnimationUtils::CanPlaySound);
}

TEST_F(OnTheMenu, AStoryLineAskedForByAClosingOneKeepsItsHighlight) {
  formDialog* box = scenes::BuildStoryBox(Main::main->Canvas);
  const Action highlight{box, [box] { box->ShowMask({100, 100}, {0, 0}); }};
  // The closing line opens the next one on the same box. What remains of the first close must not
  // take away the second line's mask. Only the first line is recorded, as the second is still
  // open.
  box->Show("ok", DialogCharacter::Sam, {}, {box, [&] { box->Show("yes", DialogCharacter::Vessa, highlight); }});
  session.Wait(1);
  Click();
  session.Wait(2);
  EXPECT_EQ(box->Tag, "yes");
  EXPECT_TRUE(box->Mask->ActiveInScene());
  EXPECT_THAT(PlayerData().FarmDialogs, testing::ElementsAre("ok"));
}

TEST_F(OnTheMenu, ACoinCounterCountsUpWhenTheCoinsHaveLanded) {
  Text* label = kit::Label(Main::main->Canvas, "", {0, 0}, {100, 40});
  PlayerData().Gold = 100;
  BoardStatistics::CoinsAnimating = 40;
  label->Owner()->Add<AnimatedValue>(label, AnimatedValueEnum::Gold);
  // Coins still in flight are held back from the display: 100 - 40 = 60.
  EXPECT_EQ(label->Value(), "60");
  BoardStatistics::CoinsAnimating = 0;
  session.Wait(0.3f);
  // Strictly between the two values, so the label has to count up and not jump.
  EXPECT_THAT(std::stoi(label->Value()), testing::AllOf(testing::Gt(60), testing::Lt(100)));
  session.Wait(1);
  EXPECT_EQ(label->Value(), "100");
}

}  // namespace
}  // namespace game
