/*
 * Runs particle systems in an engine on a simulated host, in frames of 0.02 s, and checks how many
 * particles live and when an effect counts as over.
 */
#include "platform/animation/particles.h"

#include <gtest/gtest.h>

#include "platform/host/engine.h"
#include "platform/host/simulated_host.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

class Particles : public testing::Test {
 protected:
  void Wait(float seconds) {
    for (int frame = RoundToInt(seconds * 50); frame > 0; --frame) engine_.Frame(0.02f);
  }

  // The order matters: the engine is built on the host, and the particle system on the object.
  SimulatedHost host_;
  Engine engine_{host_};
  Object* object_ = WorldRoot()->AddChild("Sparks");
  ParticleSystem* sparks_ = object_->Add<ParticleSystem>();
};

TEST_F(Particles, EmitABurstAndARateThenReportOnceThatTheyHaveDied) {
  // A copy of the game's generator. If both give the same bits at the end, the particles have
  // drawn nothing from it.
  Random untouched = GameRandom();
  int stops = 0;
  sparks_->Stopped.Add(object_, [&stops] { ++stops; });
  sparks_->Burst = 5;
  sparks_->Rate = 20;
  sparks_->Duration = 0.5f;
  EXPECT_TRUE(sparks_->IsAlive()) << "or a pooled effect would be returned before its first frame";
  Wait(0.9f);
  // The burst gives 5 and the rate 20 * 0.5 = 10. The tolerance of 1 allows for where the frames
  // fall.
  EXPECT_NEAR(sparks_->Count(), 15, 1);
  EXPECT_EQ(stops, 0);
  Wait(2);
  EXPECT_FALSE(sparks_->IsAlive());
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(GameRandom().Bits(), untouched.Bits());

  // Switching the object off and on starts the effect again. In one frame the rate comes to 20 *
  // 0.02 = 0.4 of a particle, so the burst alone is counted.
  object_->SetActive(false)->SetActive(true);
  Wait(0.02f);
  EXPECT_EQ(sparks_->Count(), 5);
}

TEST_F(Particles, StoppingCoversChildrenAndLetsTheirParticlesLiveOut) {
  auto* smoke = object_->AddChild("Smoke")->Add<ParticleSystem>();
  smoke->Rate = 10;
  smoke->Looping = true;
  sparks_->Stop();
  Wait(0.5f);
  EXPECT_EQ(smoke->Count(), 0);

  sparks_->Play();
  Wait(3);
  sparks_->Stop();
  Wait(0.5f);
  // Particles that were out before Stop live on: some are left after 0.5 s, none after 1.1 s.
  EXPECT_TRUE(sparks_->IsAlive());
  Wait(0.6f);
  EXPECT_FALSE(sparks_->IsAlive());
}

}  // namespace
}  // namespace platform
