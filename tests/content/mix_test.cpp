/*
 * Records the game's mixed sound while a simulated player farms and plays a level, and checks how
 * loud it is and what the two sound switches silence. The microphone sits on the main object and
 * adds each frame's samples to a Meter, which Record clears before and reads after an action.
 * Sound is therefore measured only while the walk lets frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/level_player.h"
#include "core/main.h"
#include "platform/audio/mixer.h"
#include "player/board_hand.h"
#include "player/farm_hand.h"
#include "player/farm_work.h"
#include "tour/staging.h"

namespace game {
namespace {

struct Meter {
  float Peak = 0;
  double Energy = 0;
  long Samples = 0;

  // In decibels below full scale.
  double Loudness() const { return 10 * std::log10(Energy / static_cast<double>(Samples)); }
};

// Takes each frame's share of the mixed output.
class Microphone : public Component {
 public:
  explicit Microphone(RecordedAudio* mixer) : mixer_(mixer) {}
  game::Meter Meter;

  void OnUpdate() override {
    for (const float sample : mixer_->Record(1.0f / 60)) {
      Meter.Peak = std::max(Meter.Peak, std::abs(sample));
      Meter.Energy += sample * sample;
      ++Meter.Samples;
    }
  }

 private:
  RecordedAudio* mixer_;
};

class Mix : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer);
    tour::StageGame(walk, 9);
    microphone = Main::main->Owner()->Add<Microphone>(mixer.get());
    walk.GoTo("farm");
    // The animals greet the player.
    walk.Wait(2);
  }

  Meter Record(const std::function<void()>& play) {
    microphone->Meter = {};
    play();
    return microphone->Meter;
  }
  void Switch(bool music, bool sounds) {
    Main::main->SaveData.Music = music;
    Main::main->SaveData.SFX = sounds;
    walk.Wait(1);
  }
  Meter Harvest(std::string_view plant) {
    return Record([&] {
      EXPECT_TRUE(Tend(walk, {farm_hand::ItemsNamed(plant).at(0)}));
      walk.Wait(3);
    });
  }
  static void ExpectPleasant(const Meter& meter) {
    EXPECT_LT(meter.Peak, 0.95f);
    EXPECT_GT(meter.Loudness(), -36);
    EXPECT_LT(meter.Loudness(), -14);
  }

  std::shared_ptr<RecordedAudio> mixer = OpenRecorder();
  // Must be declared after the mixer: members are built in this order, and the host is given the
  // mixer through this object.
  tour::Walk walk{{.PrepareHost = [this](SimulatedHost& host) { host.Mixer = mixer; }}, "English", {}};
  Microphone* microphone = nullptr;
};

TEST_F(Mix, TheFarmAndAPlayedLevelAreEvenAndDoNotClip) {
  const Meter farm = Harvest("tomato");
  const Meter level = Record([this] {
    // A fixed seed, so the player's random choices do not differ between runs.
    Random random(1);
    board_hand::StartLevel(walk, 9);
    PlayLevel(walk, random);
    walk.Wait(8);
  });
  ExpectPleasant(farm);
  ExpectPleasant(level);
  EXPECT_NEAR(farm.Loudness(), level.Loudness(), 9);
}

TEST_F(Mix, EachSwitchSilencesItsOwnHalf) {
  constexpr float kSilence = 0.001f, kAudible = 0.03f;
  const auto idle = [this] { return Record([this] { walk.Wait(2); }); };
  Switch(false, true);
  EXPECT_LT(idle().Peak, kSilence);
  EXPECT_GT(Harvest("tomato").Peak, kAudible);
  Switch(false, false);
  EXPECT_LT(Harvest("corn").Peak, kSilence);
  Switch(true, false);
  EXPECT_GT(idle().Peak, kAudible);
}

}  // namespace
}  // namespace game
