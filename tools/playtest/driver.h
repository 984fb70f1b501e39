#pragma once

#include <functional>

#include "engine/base/random.h"
#include "platform/audio/headless_audio.h"
#include "platform/files/resource_folders.h"
#include "platform/services/headless_services.h"
#include "platform/video/headless_screen.h"
#include "playtest/entries.h"
#include "playtest/options.h"
#include "playtest/temporary_folder.h"

namespace popcove::playtest {

// One run of the real game on headless ports and virtual clocks. The game keeps its state in statics, so a process has
// one driver in its life. Time passes only inside its calls.
class Driver {
 public:
  enum class Stage { NotLaunched, Running, Quit, Killed };

  static constexpr double kLongestWait = 120;

  explicit Driver(const Options& options = {});
  // Quits, unless the run has ended.
  ~Driver();

  Answer Run(std::string_view line);

  // The rest is what commands are made of.

  Stage CurrentStage() const { return stage_; }
  Answer Launch(const std::string& scene);
  void Quit();
  // An end without any shutdown; atKill runs first.
  void Kill();
  // Kills the game once so many more frames have run, at whatever it is doing then.
  void KillAfterFrames(std::int64_t frames) { framesToKill_ = frames; }
  // While on, the game carries on when it asks to quit.
  void DeclineToQuit(bool on) { declinesToQuit_ = on; }

  // No frames run once the game has ended.
  void RunFrames(std::int64_t count = 1);
  void RunSeconds(double seconds);
  // Looks before every frame. False if the time runs out or the game ends first.
  bool RunUntil(const std::function<bool()>& condition, double seconds = kLongestWait);

  // The pointer, in world units. Each runs the frames in which the game sees it.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  // Presses, holds for two frames and releases.
  void Shoot(Vec2 point);
  void Tap(Vec2 screenPoint);
  void Back();

  // A state field, "answer.KEY" of the last command that answered with values, or a preference. Null if there is none.
  Json Field(std::string_view name);
  Answer CheckInvariants();

  // The analytics events that no command has taken yet.
  std::vector<platform::AnalyticsEvent>& Events();
  // Whether an error that contains the text has been logged. All such errors count as expected from now on.
  bool ExpectError(const std::string& text);
  std::vector<std::string> UnexpectedErrors() const;

  // Puts a file in front of the shipped resources, for this run.
  void OverlayFile(const std::string& path, const std::string& text);

  platform::HeadlessServices& Services() { return *services_; }
  platform::HeadlessAudio& Audio() { return audio_; }
  platform::HeadlessScreen& Display() { return *display_; }
  // Seeded with the game, but apart from its chance.
  Rng& Chance() { return chance_; }
  std::uint64_t Seed() const { return seed_; }

  // Where the game keeps its save.
  const std::string& DataFolder() const { return dataFolder_; }

  // When set, it is handed each frame to run. For measuring.
  std::function<void(void (*frame)())> aroundFrame;
  // When set, it runs just before the game is killed, with the game as it was at the end of its last frame.
  std::function<void()> atKill;

 private:
  Answer Dispatch(std::string_view line);

  std::optional<TemporaryFolder> scratch_;
  platform::ResourceFolders resources_;
  platform::HeadlessAudio audio_;
  std::optional<platform::HeadlessScreen> display_;
  std::optional<platform::HeadlessServices> services_;
  std::string dataFolder_;
  std::uint64_t seed_;
  Rng chance_;
  std::optional<std::int64_t> framesToKill_;
  Stage stage_ = Stage::NotLaunched;
  bool declinesToQuit_ = false;
  Vec2 pointer_;
  Json::Map lastValues_;
  bool failureReported_ = false;
  std::vector<platform::AnalyticsEvent> events_;
  std::vector<std::string> expectedErrors_;
};

Json PreferenceAsJson(std::string_view key);

// The developer's panel, in builds that have one, is no player's: it lies over the board and the map, where a tap, a
// drag or a shot would press it. The commands that play as a player hide it before they act; each scene builds its own.
void HideDeveloperPanel();

}  // namespace popcove::playtest
