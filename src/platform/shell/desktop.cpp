/*
 * Runs the game in a window and turns the way it ended into an exit status. Play sets up the
 * ports, the first scene and the window, then alternates between a loop that runs and draws frames
 * and one that sleeps while App is paused. Both loops watch IsOver, which joins App's own wish to
 * quit with the flag set by signals.
 */
#include "platform/shell/desktop.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "platform/audio/sdl_audio.h"
#include "platform/files/resource_folders.h"
#include "platform/services/desktop_services.h"
#include "platform/shell/command_line.h"
#include "platform/shell/frame_pacer.h"
#include "platform/video/window.h"

namespace popcove::platform {
namespace {

constexpr char kTitle[] = "Popcove";
// Neither a signal nor a change of the wall clock ends a wait for the window's events.
constexpr TimeSpan kLongestSleep = TimeSpan::Milliseconds(1000);

// A signal handler may do little more than set a flag of this type, so the loops do the actual
// quitting.
volatile std::sig_atomic_t signalled = 0;

void QuitOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = 1; });
}

bool IsOver() { return App::IsQuitting() || signalled; }

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PlayWhileInFront(Window& window) {
  static bool shownOnce = false;
  // A new pacer for each return to the front counts from now, so the time spent paused is not owed
  // as frames.
  FramePacer pacer(SteadySeconds());
  while (!IsOver()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToWait(SteadySeconds())));
    window.PumpEvents();
    if (App::Paused()) return;
    // Several frames may be due after a late wake. IsOver is asked between them, so that none runs
    // after the one that quits.
    for (int due = pacer.TakeDueFrames(SteadySeconds()); due > 0 && !IsOver(); --due) App::Frame();
    if (!pacer.TakeDraw(SteadySeconds(), App::TargetFrameRate())) continue;
    SmoothedBodies smoothed;
    window.Draw();
    // How long a launch takes is read off the log.
    if (!std::exchange(shownOnce, true)) Log::Info("the first frame is on the screen");
  }
}

void SleepWhilePaused(Window& window, LocalReminders& reminders, SdlAudio& audio) {
  audio.Suspended(true);
  while (App::Paused() && !IsOver()) {
    // An answer of 5 seconds is cut to 1000 ms and one of zero is raised to 1 ms, so the flag is
    // looked at about once a second and the loop does not spin.
    TimeSpan sleep = std::clamp(reminders.ShowDue().value_or(kLongestSleep), TimeSpan::Milliseconds(1), kLongestSleep);
    window.WaitForEvents(static_cast<int>(sleep.TotalMilliseconds()));
  }
  // Sound comes back when play goes on, but stays suspended if the pause ended because the run is
  // over.
  audio.Suspended(IsOver());
}

// Whatever goes wrong ends up in App::Failure.
void Play(const DesktopOptions& options, const char* firstScene) {
  ResourceFolders resources;
  Plug<ResourceFiles>(&resources);
  DesktopServices services(options.dataFolder.empty() ? DataFolder::DefaultPath().string() : options.dataFolder);
  if (App::Failure()) return;

  std::string error;
  std::unique_ptr<Window> window = Window::Connect(&error);
  if (!window) return App::Fail(error);
  SdlAudio audio;
  Plug<AudioOutput>(&audio);

  Random::Seed(std::random_device()());
  Scenes::Load(firstScene);
  // The first frame runs before the window opens, so a run that ends in it never opens one.
  App::Frame();
  if (!IsOver() && !window->Open(kTitle, &error)) App::Fail(error);
  while (!IsOver()) {
    PlayWhileInFront(*window);
    SleepWhilePaused(*window, services.reminders, audio);
  }
  App::Shutdown();
}

}  // namespace

int RunOnDesktop(int argc, char** argv, const char* firstScene) {
  DesktopOptions options;
  if (std::optional<int> status = ReadCommandLine(argc, argv, options)) return *status;
  Log::Enabled(false);
  if (options.log) Log::Force();
  if (options.screen) Screen::Size(*options.screen);
  QuitOnSignals();

  Play(options, firstScene);
  if (!App::Failure()) return EXIT_SUCCESS;
  fmt::print(stderr, "popcove: {}\n", *App::Failure());
  Window::ShowMessage(kTitle, *App::Failure());
  return EXIT_FAILURE;
}

}  // namespace popcove::platform
