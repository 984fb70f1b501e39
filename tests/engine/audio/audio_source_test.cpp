/*
 * Checks what one audio source makes audible over time, using the paths and gains of the sounds
 * that the audio port reports. Time advances only through the Run calls, so delays and clip ends
 * can be placed between two checks.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AudioClip kClick("Sound/click");
const AudioClip kFanfare("Sound/winSound");
const AudioClip kMusic("Sound/music_main");

class Audio : public EngineTest {
 protected:
  std::vector<std::string> Heard() const {
    std::vector<std::string> clips;
    for (const auto& playing : audio.Audible()) clips.push_back(playing.clip);
    return clips;
  }

  AudioSource& source = Object::Create("speaker").Add<AudioSource>();
};

TEST_F(Audio, OneShotsOverlapTheLoopAndAllEndsWithTheObject) {
  source.Clip(kMusic);
  source.Loop(true);
  source.Play();
  source.PlayOneShot(kClick);
  // Playing the source's own clip again must not stack a second copy of it, while the one-shot
  // keeps sounding beside it.
  source.Play();
  EXPECT_THAT(Heard(), ElementsAre(kClick.Path(), kMusic.Path()));
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre(kMusic.Path()));
  source.Self().Destroy();
  RunFrames();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Audio, APauseHoldsBothTheDelayAndTheClip) {
  source.Clip(kFanfare);
  source.PlayDelayed(1);
  source.Pause();
  RunSeconds(5);
  source.UnPause();
  // The five paused seconds took nothing off the delay of one second: it is silent at 0.9 and
  // heard at 1.1.
  RunSeconds(0.9);
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(0.2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunSeconds(5);
  source.UnPause();
  EXPECT_THAT(Heard(), ElementsAre(kFanfare.Path()));
  RunSeconds(5);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, VolumeAndMixerChangeWhatAlreadyPlays) {
  auto& mixer = source.Self().Add<AudioMixer>("effects");
  source.Mixer(&mixer);
  source.PlayOneShot(kFanfare, 0.5f);
  source.Volume(0.5f);
  EXPECT_TRUE(mixer.SetFloat("effects", -20));
  EXPECT_FALSE(mixer.SetFloat("other", 0));
  // The gains multiply: 0.5 for the shot, 0.5 for the source and 0.1 for -20 decibels. At -80
  // decibels the sound no longer counts as audible.
  EXPECT_FLOAT_EQ(audio.Audible().at(0).gain, 0.025f);
  mixer.SetFloat("effects", -80);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Audio, AMissingClipIsAnErrorButAnEmptyOneIsNot) {
  source.PlayOneShot({});
  source.PlayOneShot(AudioClip("Sound/nothing"));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("missing sound: Sound/nothing"));
}

}  // namespace
}  // namespace popcove
