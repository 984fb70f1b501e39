/*
 * Plays sounds on SDL's dummy driver to see which voices stay active when effects flood in, then
 * checks that nothing plays without a device.
 */
#include "platform/audio/sdl_audio.h"

#include <cstdlib>

#include "support/engine_test.h"

namespace popcove::platform {
namespace {

using SdlAudioTest = EngineTest;

TEST_F(SdlAudioTest, AFloodOfEffectsCutsOffTheOldestButNeitherLoopsNorMusic) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio output;
  output.Suspended(true);
  Voice music = output.Play("Sound/music_main", 1, true);
  Voice loop = output.Play("Sound/alert", 1, true);
  Voice oldest = output.Play("Sound/winSound", 1, false);
  Voice newest = Voice::None;
  for (int i = 0; i < 100; ++i) newest = output.Play("Sound/winSound", 1, false);
  EXPECT_FALSE(output.IsActive(oldest));
  // A voice that was cut off no longer stands for any sound, so stopping it must leave the others
  // playing.
  output.Stop(oldest);
  for (Voice voice : {music, loop, newest}) EXPECT_TRUE(output.IsActive(voice));

  Voice nextMusic = output.Play("Sound/music_game", 1, true);
  output.Stop(music);
  EXPECT_TRUE(output.IsActive(nextMusic));
  output.Stop(nextMusic);
  EXPECT_FALSE(output.IsActive(nextMusic));
}

TEST_F(SdlAudioTest, IsSilentWithoutADevice) {
  // Set before SdlAudio is made, overwriting any driver chosen earlier.
  setenv("SDL_AUDIODRIVER", "none", 1);
  SdlAudio output;
  output.Suspended(false);
  EXPECT_FALSE(output.IsActive(output.Play("Sound/click", 1, false)));
}

}  // namespace
}  // namespace popcove::platform
