/*
 * Assembles a help form and a message form by hand on the main menu's canvas and checks what the
 * player would see after each wait. The base fixture owns the session, so each test starts from
 * its own main menu, and its teardown requires that the session has recorded no errors. The
 * message fixture builds on it and wires label, arrows and mask before the test body runs.
 * Callbacks are counted in local integers, which tells a missing call from a repeated one.
 */
#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "core/form_help_map.h"
#include "core/frame_message.h"
#include "core/main.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "player/session.h"
#include "progression/arrow_help.h"
#include "scenes/kit/window.h"

namespace game {
namespace {

// Two forms that no scene of the game uses, built here from a plain window.
class HelpForms : public testing::Test {
 protected:
  HelpForms() { session.GoTo("mainmenu"); }
  void TearDown() override { EXPECT_EQ(session.Errors(), 0); }

  kit::WindowParts MakeWindow() { return kit::Window(Main::main->Canvas, "formTest", "options", {500, 300}); }
  // The action keeps a reference to the caller's counter, so the counter has to outlive the form's
  // last call to it.
  Action Count(int& calls) {
    return {Main::main, [&calls] { ++calls; }};
  }

  Session session;
};

TEST_F(HelpForms, AHelpMapLiftsAnObjectAndPopsAnotherUpUntilItCloses) {
  const kit::WindowParts window = MakeWindow();
  auto* help = window.Root->Add<formHelpMap>();
  help->Char2 = window.Panel->AddChild("Char2");
  help->Char3 = window.Panel->AddChild("Char3");
  help->labelHelp = window.Panel->AddChild("Label")->Add<Text>();
  Object* holder = Main::main->Canvas->AddChild("Holder");
  Object* lifted = holder->AddChild("Lifted");
  // Starts inactive, so that finding it active later can be put down to Show.
  Object* popped = Main::main->Canvas->AddChild("Popped")->SetActive(false);
  int completions = 0;

  help->Show(3, "options", lifted, popped, Count(completions));
  session.Wait(1);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible());
  EXPECT_EQ(lifted->Parent(), window.Root->Parent());
  EXPECT_TRUE(popped->ActiveSelf());
  EXPECT_FLOAT_EQ(popped->Scale().x, 1);
  EXPECT_TRUE(help->Char3->ActiveSelf());
  EXPECT_FALSE(help->Char2->ActiveSelf());
  EXPECT_EQ(help->labelHelp->Value(), "Options");

  help->CloseHelp();
  // The second call comes before a frame has run. The counter must still end at 1, so closing
  // twice completes once.
  help->CloseHelp();
  session.Wait(1);
  EXPECT_EQ(lifted->Parent(), holder);
  EXPECT_FALSE(popped->ActiveSelf());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
}

class Messages : public HelpForms {
 protected:
  Messages() : window(MakeWindow()), message(window.Root->Add<frameMessage>()) {
    message->labelMessage = window.Panel->AddChild("Label")->Add<Text>();
    // The loop runs over the addresses of the form's own fields, so that the assignment at its end
    // fills in the form and not a copy.
    for (Ref<ArrowHelp>* arrow : {&message->ArrowBook, &message->ArrowPlay, &message->ArrowFirstBuilding}) {
      Object* object = window.Panel->AddChild("Arrow");
      object->Add<Image>();
      *arrow = object->Add<ArrowHelp>();
    }
    message->HelpMask = window.Panel->AddChild("Hole")->SetActive(false);
  }

  // Must stay declared before message: members are initialised in this order, and message is added
  // to this window's root.
  kit::WindowParts window;
  frameMessage* message;
};

TEST_F(Messages, AMessageAppearsInTheNextFrameAndSavesOnceItHasGone) {
  int shows = 0, closes = 0;
  message->Show("options", Count(closes), false, Count(shows));
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
  session.Wait(1);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible());
  EXPECT_TRUE(window.Dialog->Black->Owner()->ActiveSelf());
  EXPECT_EQ(message->labelMessage->Value(), "Options");
  message->ArrowPlay->Show();
  message->ShowHelpMask({10, 20}, {100, 50});
  EXPECT_TRUE(message->HelpMask->ActiveSelf());

  session.Wait(5);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible()) << "only a message that closes by itself goes without the player";
  // Ten is planted so that the check for less than 1 after closing passes only if something has
  // lowered the value in between.
  Main::main->LastSaveTickCount = 10;
  message->Close();
  session.Wait(1);
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
  EXPECT_FALSE(message->HelpMask->ActiveSelf());
  EXPECT_FALSE(message->ArrowPlay->Owner()->ActiveSelf());
  EXPECT_EQ(closes, 1);
  EXPECT_LT(Main::main->LastSaveTickCount, 1) << "the game was not saved";
}

TEST_F(Messages, AMessageThatClosesByItselfHasNoBackdropAndGoesAfterTwoSeconds) {
  int closes = 0;
  message->Show("options", Count(closes), true);
  // 1.5 seconds fall short of the two the message stays, and the further 2 below bring the total
  // to 3.5, well past them.
  session.Wait(1.5f);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible());
  EXPECT_FALSE(window.Dialog->Black->Owner()->ActiveSelf());
  session.Wait(2);
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
  EXPECT_EQ(closes, 1);

  // Closed by hand first, it is not closed again by its clock.
  message->Show("options", Count(closes), true);
  session.Wait(0.5f);
  message->Close();
  session.Wait(1);
  int shows = 0;
  message->Show("options", {}, false, Count(shows));
  // The message closed by hand was shown 0.5 + 1 = 1.5 seconds ago, so a clock left running would
  // strike half a second into this wait and take the new message with it.
  session.Wait(3);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible());
  EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace game
