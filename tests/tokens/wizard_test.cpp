/*
 * Checks when a Wizard walks, how it fades in and that its magic emits particles. The fixture
 * builds the figure, its two animators and a WizardMagic in the main menu scene, wires them
 * together and only then activates the figure. The tests drive the magic and the walking by direct
 * calls and let session time pass to see the timers and flags change.
 */
#include "tokens/wizard.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "player/session.h"

namespace game {
namespace {

// A wizard of the scenery, which no scene of the game has, with the two animators that it drives.
class Wizards : public testing::Test {
 protected:
  Wizards() {
    session.GoTo("mainmenu");
    // It starts to wander as it is switched on, so it is switched on once it is whole.
    Object* figure = SceneRoot()->AddChild("Wizard")->SetActive(false);
    // The components are held as raw pointers into the scene; nothing here deletes them.
    wizard = figure->Add<Wizard>();
    wizard->Animator = SceneRoot()->AddChild("Scenery")->Add<Animator>();
    wizard->Animator2 = figure->Add<Animator>();
    magic = SceneRoot()->AddChild("Magic")->Add<WizardMagic>();
    magic->Wizard = wizard;
    magic->ParticleSystem = magic->Owner()->Add<ParticleSystem>("particle_water");
    figure->SetActive(true);
  }
  bool ShowsWalking() const { return wizard->Animator2->GetFlag("Walking"); }

  Session session;
  Wizard* wizard;
  WizardMagic* magic;
};

TEST_F(Wizards, AWizardWalksNowAndThenButNeverDuringMagic) {
  magic->MagicStart();
  session.Wait(60);
  EXPECT_FALSE(wizard->Walking);
  EXPECT_FALSE(ShowsWalking());

  magic->MagicReady();
  session.Wait(3.1f);
  EXPECT_TRUE(wizard->Walking);
  EXPECT_TRUE(ShowsWalking());
  EXPECT_TRUE(wizard->Animator->GetFlag("TurnCastle")) << "the scenery turns to the castle";

  wizard->CompletedWalking();
  // The waits bracket the rest: 0.1 + 19.5 = 19.6 seconds is still under 20, and 11 more make
  // 30.6, just past 30.
  session.Wait(0.1f);
  EXPECT_FALSE(ShowsWalking());
  session.Wait(19.5f);
  EXPECT_FALSE(wizard->Walking) << "it rests for at least 20 seconds";
  session.Wait(11);
  EXPECT_TRUE(wizard->Walking) << "and at most 30";
}

TEST_F(Wizards, AWizardFadesInAndItsMagicPlays) {
  // Gives the figure a sprite, whose alpha shows the fade: 0 at the start, partway after 2.5
  // seconds and full after 5.5.
  auto* picture = wizard->Owner()->AddChild("Picture")->Add<SpriteRenderer>("coin");
  wizard->Owner()->SetActive(false);
  wizard->FadeInWizard();
  EXPECT_TRUE(wizard->Owner()->ActiveSelf());
  EXPECT_EQ(picture->Color.a, 0);
  session.Wait(2.5f);
  EXPECT_GT(picture->Color.a, 0.2f);
  EXPECT_LT(picture->Color.a, 0.9f);
  session.Wait(3);
  EXPECT_EQ(picture->Color.a, 1);

  magic->PlayMagic();
  EXPECT_TRUE(magic->ParticleSystem->IsEmitting());
}

}  // namespace
}  // namespace game
