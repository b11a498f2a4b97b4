/*
 * Plays tones into a recorder instead of a device and measures the peak of what comes out. SetUp
 * fills a scratch folder with two tones made by sox, an alias and two damaged files. The tests
 * start, stop or change sounds and music, and LevelAfter runs the frames and returns the level
 * relative to the plain tone. The last test opens the real speakers, without a driver.
 */
#include "platform/audio/mixer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

// Quiet enough for stacked copies to show: three of them would peak at 0.6, still below full
// scale, and read as 3 instead of 1.
constexpr float kTone = 0.2f;
constexpr float kFrameSeconds = 0.02f;

class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("sounds/aliases.tsv", "chime\tbeep\n");
    folder_.Write("sounds/damaged.ogg", "not a sound");
    folder_.Write("music/damaged.ogg", "not music");
    for (const char* file : {"sounds/beep.ogg", "music/theme.ogg"}) {
      const auto command =
          fmt::format("sox -n -r 44100 '{}' synth 0.5 sine 500 vol {}", (folder_ / file).string(), kTone);
      // Without sox on the machine the fixture fails here.
      ASSERT_EQ(std::system(command.c_str()), 0);
    }
    audio_ = OpenRecorder(folder_.Path());
    ASSERT_TRUE(audio_);
  }

  // Runs frames and returns the peak of the last one, where the plain tone is 1.
  float LevelAfter(float seconds) {
    // The time has to round to at least one frame, since an empty range has no maximum.
    std::vector<float> samples;
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
      audio_->Update(kFrameSeconds);
      samples = audio_->Record(kFrameSeconds);
    }
    return std::ranges::max(samples) / kTone;
  }

  ScratchFolder folder_;
  std::unique_ptr<RecordedAudio> audio_;
};

TEST_F(MixerTest, ASoundHasItsDelayVolumeAndPitch) {
  // The name chime is an alias of beep, which lasts 0.5 s. At pitch 2 it takes 0.25 s, so with its
  // delay it sounds from 0.2 to 0.45 s. The checks fall at 0.16, 0.28, 0.36 and 0.56 s: before it,
  // twice within it and after it. Halving the sound volume in between takes 0.5 to 0.25.
  audio_->Play("chime", 0.5f, 2, 0.2f);
  EXPECT_NEAR(LevelAfter(0.16f), 0, 0.01);
  EXPECT_NEAR(LevelAfter(0.12f), 0.5, 0.05);
  audio_->SetSoundVolume(0.5f);
  EXPECT_NEAR(LevelAfter(0.08f), 0.25, 0.05);
  EXPECT_NEAR(LevelAfter(0.2f), 0, 0.01) << "an octave up, it is over in half the time";
}

TEST_F(MixerTest, SoundsDoNotStackAndCanBeStopped) {
  for (int copy = 0; copy < 3; ++copy) audio_->Play("beep");
  // This copy is still waiting out its delay when Stop is called at 0.1 s. If it were left, it
  // would be heard at the check at 0.3 s.
  audio_->Play("beep", 1, 1, 0.2f);
  EXPECT_NEAR(LevelAfter(0.1f), 1, 0.1);
  audio_->Stop("beep");
  EXPECT_NEAR(LevelAfter(0.2f), 0, 0.01);
}

TEST_F(MixerTest, ANewSoundIsHeardWhenEveryVoiceIsBusy) {
  for (int copy = 0; copy < 40; ++copy) {
    // Volume 0 keeps these out of the measurement, and the update after each moves time on, so
    // that they are not copies started at once.
    audio_->Play("beep", 0);
    audio_->Update(0.1f);
  }
  audio_->Play("beep");
  EXPECT_NEAR(LevelAfter(0.1f), 1, 0.1);
}

TEST_F(MixerTest, MusicFadesLoopsAndOutlastsAStall) {
  audio_->SetMusicVolume(0.5f);
  audio_->PlayMusic("theme");
  EXPECT_LT(LevelAfter(0.1f), 0.3);
  LevelAfter(1);
  // Asking for the theme that is already playing must not start it or its fade again. The 200
  // frames are 4 s, in which the 0.5 s file comes round eight times.
  audio_->PlayMusic("theme");
  for (int frame = 0; frame < 200; ++frame) ASSERT_NEAR(LevelAfter(kFrameSeconds), 0.5, 0.1) << frame;
  // Takes 5 s of sound with no update in between, as when a frame hangs. The music has to be there
  // again afterwards.
  audio_->Record(5);
  EXPECT_NEAR(LevelAfter(0.1f), 0.5, 0.1);
  audio_->StopMusic();
  EXPECT_GT(LevelAfter(0.1f), 0.3);
  EXPECT_NEAR(LevelAfter(1), 0, 0.01);
}

TEST_F(MixerTest, MissingAndDamagedFilesOnlyWarnOnce) {
  const LogCapture log;
  for (const char* name : {"missing", "missing", "damaged", "damaged"}) {
    audio_->Play(name);
    audio_->PlayMusic(name);
    EXPECT_NEAR(LevelAfter(0.1f), 0, 0.01);
  }
  EXPECT_EQ(log.Warnings().size(), 3u) << "the missing name, the damaged sound and the damaged music";
}

TEST(Speakers, HavingNoDeviceIsNoError) {
  // OpenAL Soft reads this variable to choose its drivers, so it must be set before the speakers
  // are opened. It stays set for the rest of the process.
  setenv("ALSOFT_DRIVERS", "none", 1);
  const ScratchFolder folder;
  const LogCapture log;
  const std::unique_ptr<Audio> audio = OpenSpeakers(folder.Path());
  ASSERT_TRUE(audio);
  audio->Update(kFrameSeconds);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace platform
