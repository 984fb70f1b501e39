#pragma once

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "platform/audio/headless_audio.h"
#include "platform/files/resource_folders.h"
#include "platform/services/headless_services.h"
#include "platform/video/headless_screen.h"

namespace popcove {

// Runs the real engine without a window. The engine keeps its state in statics, so each test has a process to itself.
// A logged error or a missing resource fails the test, unless it was taken with Log::TakeErrors().
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Writes NAME.png into the build tree's "screenshots" folder; `screen.ColorAt` then reads its pixels.
  void Screenshot(const std::string& name);

  platform::ResourceFolders resources;
  platform::HeadlessServices services;
  platform::HeadlessAudio audio;
  platform::HeadlessScreen screen;
};

}  // namespace popcove
