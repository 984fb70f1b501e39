/*
 * Lets a test step the engine by hand: the constructor plugs in files and audio, frames run when
 * asked for, and the destructor turns leftover logged errors into failures.
 */
#include "support/engine_test.h"

#include <cmath>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/ports/port.h"

namespace popcove {

EngineTest::EngineTest() {
  Plug<ResourceFiles>(&resources);
  Plug<AudioOutput>(&audio);
}

EngineTest::~EngineTest() {
  // Shutdown comes first so that errors logged during it are counted too, while the plugged-in
  // members still exist.
  App::Shutdown();
  for (const std::string& error : Log::Errors()) ADD_FAILURE() << "logged: " << error;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) App::Frame();
}

void EngineTest::RunSeconds(double seconds) {
  // Rounded, because a product that lands just under a whole number would lose a frame in a plain
  // cast.
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

void EngineTest::Screenshot(const std::string& name) {
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe");
  // Two levels up from the binary, whatever the working directory: build/tests/some_test gives
  // build/screenshots.
  std::filesystem::path folder = binary.parent_path().parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(screen.Screenshot(folder / (name + ".png"), &error)) << error;
}

}  // namespace popcove
