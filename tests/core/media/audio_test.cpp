/*
 * Launches the global prefab and checks its three sound paths: one-shot effects, music and sounds
 * played by key. Assertions look either at what is audible now or at the list of clips started
 * since it was last taken. The on and off switches live in the preferences, so they are part of
 * what is tested.
 */
#include <gmock/gmock.h>

#include "core/media/audio_mgr.h"
#include "core/media/music_base.h"
#include "core/media/sound_base.h"
#include "engine/app/app.h"
#include "engine/save/prefs.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameAudioTest : public EngineTest {
 protected:
  void Launch() { Instantiate(Template("Prefabs/GlobalMaster")); }

  std::vector<std::string> Heard() {
    std::vector<std::string> clips;
    for (const auto& playing : audio.Audible()) clips.push_back(playing.clip);
    return clips;
  }
};

TEST_F(GameAudioTest, TheSoundSwitchIsRememberedAndSilencesButtonsToo) {
  // Stored before Launch, so the prefab starts up with sound already off.
  Prefs::SetInt("soundOn", 0);
  Launch();
  auto& button = Object::Create("Button").Add<Button>();
  button.Click();
  AudioMgr::I()->PlaySound("button");
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(1);

  SoundBase::Instance->setSoundSwitch();
  button.Click();
  AudioMgr::I()->PlaySound("button");
  EXPECT_THAT(Heard(), ElementsAre("Sound/click", "Sound/button"));
  EXPECT_EQ(Prefs::GetInt("soundOn"), 1);
}

TEST_F(GameAudioTest, ALimitedSoundStartsOncePerMoment) {
  Launch();
  // The second pops falls in the same frame as the first and is swallowed, while hit is counted
  // apart. After RunFrames pops may sound again. Combo index 99 adds nothing to the list.
  for (auto effect : {&SoundBase::pops, &SoundBase::pops, &SoundBase::hit}) SoundBase::PlayLimited(effect);
  RunFrames();
  SoundBase::PlayLimited(&SoundBase::pops);
  SoundBase::Play(&SoundBase::combo, 99);
  EXPECT_THAT(audio.TakePlayed(), ElementsAre("Sound/pops", "Sound/hit", "Sound/pops"));
}

TEST_F(GameAudioTest, MusicFollowsTheFocusUnlessItIsHeld) {
  Launch();
  MusicBase& music = *MusicBase::instance;
  music.Play(MusicBase::Type::Game);
  App::Focused(false);
  EXPECT_THAT(Heard(), IsEmpty());
  App::Focused(true);
  EXPECT_THAT(Heard(), ElementsAre("Sound/music_game"));

  // An explicit pause outranks both a regained focus and the music switch going off and on; it
  // takes a new Play to bring music back.
  music.pause();
  App::Focused(false);
  App::Focused(true);
  music.setMusicSwitch();
  music.setMusicSwitch();
  EXPECT_THAT(Heard(), IsEmpty());
  music.Play(MusicBase::Type::Main);
  EXPECT_THAT(Heard(), ElementsAre("Sound/music_main"));

  music.setMusicSwitch();
  music.Play(MusicBase::Type::Game);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Prefs::GetInt("musicOn", 1), 0);
}

TEST_F(GameAudioTest, KeyedSoundsShareFiveSourcesAndATrackIsNotRestarted) {
  Launch();
  AudioMgr& keyed = *AudioMgr::I();
  // Six requests meet five sources, so no more than five clips are audible together.
  for (int i = 0; i < 6; ++i) keyed.PlaySound("button");
  EXPECT_EQ(Heard().size(), 5u);
  keyed.PlaySound("bell");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("AudioMgr play not key:bell"));

  keyed.StopSoundAll();
  // Empties the record, so the check at the end counts only starts of the tune.
  audio.TakePlayed();
  keyed.audioInfos["tune"] = {AudioClip("Sound/music_main")};
  keyed.SetMusicOn(false);
  keyed.PlayMusic("tune");
  EXPECT_THAT(Heard(), IsEmpty());
  keyed.SetMusicOn(true);
  // The tune was already requested while music was off; asking again after the switch must leave
  // one start in the record, not two.
  keyed.PlayMusic("tune");
  EXPECT_THAT(audio.TakePlayed(), ElementsAre("Sound/music_main"));
}

}  // namespace
}  // namespace popcove
