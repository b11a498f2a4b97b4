/*
 * Checks how an Animator changes state through triggers, flags, Next and Play, and how often a
 * Timeline raises its events. The tests put the component on an object of a Stage, let time pass
 * with Wait, and read the state, the position or a counter.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/animation/timeline.h"
#include "platform/base/log.h"
#include "support/stage.h"

namespace platform {
namespace {

TEST(Animator, ATriggerPlaysAStateOnceAndLeadsBack) {
  Stage stage;
  Object* head = stage.Root->AddChild("head");
  auto* animator = head->Add<Animator>();
  int entries = 0;
  animator->AddState("Idle", Clip(1).Looping().Track(head, Clip::Y, {{0, 0}}));
  auto& eat = animator->AddState("Eat", Clip(1).Track(head, Clip::Y, {{0, 0}, {1, -60, Ease::Linear}}));
  eat.Next = "Idle";
  eat.OnEnter.Add(head, [&] { ++entries; });
  // The empty source name ties the transition to no particular state.
  animator->AddTransition("", "Eat", Animator::OnTrigger("Eat"));

  animator->SetTrigger("Eat");
  stage.Wait(0.5f);
  // Half of the linear way from 0 to -60.
  EXPECT_NEAR(head->Position().y, -30, 0.1f);
  stage.Wait(3);
  // Eat lasts 1 s and Next leads back to Idle. Had the trigger not been used up, Eat would have
  // been entered again in these 3 s.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(head->Position().y, 0);
  EXPECT_EQ(entries, 1);
}

TEST(Animator, AFlagLeadsOnlyOutOfItsOwnState) {
  Stage stage;
  auto* animator = stage.Root->Add<Animator>();
  // Off is added first and is the state that the animator starts in.
  for (const char* state : {"Off", "On", "Stuck"}) animator->AddState(state, Clip(1).Looping());
  animator->AddTransition("Off", "On", Animator::OnFlag("Lit"));
  animator->AddTransition("On", "Off", Animator::OnFlag("Lit", false));

  animator->SetFlag("Lit", true);
  stage.Wait(0.1f);
  EXPECT_EQ(animator->CurrentState(), "On");
  // No transition leads out of Stuck, so clearing the flag, which would take On to Off, must
  // change nothing here.
  animator->Play("Stuck");
  animator->SetFlag("Lit", false);
  stage.Wait(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Stuck");
}

TEST(Animator, ATransitionBeforeItsStatesIsAnError) {
  Stage stage;
  auto* animator = stage.Root->Add<Animator>();
  const LogCapture log;
  animator->AddTransition("Idle", "Eat", Animator::OnTrigger("Eat"));
  animator->AddTransition("", "Eat", Animator::OnTrigger("Eat"));
  // The first call names two missing states and the second names one, yet together they must log
  // two errors, not three.
  EXPECT_EQ(log.Errors().size(), 2);
}

TEST(Timeline, RaisesEachEventOnceInEveryPass) {
  for (const bool loops : {false, true}) {
    Stage stage;
    int events = 0;
    Clip clip(0.51f);
    for (const float time : {0.0f, 0.2f, 0.5f}) clip.At(time, stage.Root, [&] { ++events; });
    stage.Root->Add<Timeline>(loops ? clip.Looping() : clip, true);
    stage.Wait(1.1f);
    // Passes begin at 0, 0.51 and 1.02 s. By 1.1 s the looping clip has raised three events in
    // both full passes and the one at the very start of the third: 3 + 3 + 1 = 7.
    EXPECT_EQ(events, loops ? 7 : 3);
  }
}

}  // namespace
}  // namespace platform
