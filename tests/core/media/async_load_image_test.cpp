/*
 * Loads pictures by path and records the path the image holds each time a load completes. Loads
 * finish only as frames run, so calls made back to back compete, and the tests check which of them
 * reaches the callback. The last test walks the level numbers to see that each one leads to an
 * existing sprite.
 */
#include "core/media/async_load_image.h"

#include "core/scenes/background.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

constexpr char kBeach[] = "backgrounds/background_01";
constexpr char kJungle[] = "backgrounds/background_02";

class AsyncLoadImageTest : public EngineTest {
 protected:
  AsyncLoadImageTest() {
    loader->complateCall = {this, [this] { shown.push_back(loader->image().Picture().Path()); }};
  }

  Ref<AsyncLoadImage> loader = Object::Create("Picture").Add<AsyncLoadImage>();
  std::vector<std::string> shown;
};

TEST_F(AsyncLoadImageTest, OnlyTheLastLoadCompletesAndNotAfterARelease) {
  loader->Load(kBeach);
  loader->Load(kJungle);
  loader->Load("");
  RunSeconds(1);
  loader->Load(kBeach);
  // Released before a frame has run, so the pending kBeach load is dropped and never reaches the
  // callback.
  loader->Release();
  RunSeconds(1);
  EXPECT_EQ(shown, std::vector<std::string>{kJungle});
}

TEST_F(AsyncLoadImageTest, WaitsUnseenAndStaysSoWhenTheLoadFails) {
  loader->kAniType = AsyncLoadImageType::Fade;
  loader->Load(kBeach);
  EXPECT_EQ(loader->image().Alpha(), 0);
  RunSeconds(1);
  EXPECT_EQ(loader->image().Alpha(), 1);
  EXPECT_TRUE(loader->image().Enabled());

  loader->kAniType = AsyncLoadImageType::Hide;
  // A failed load logs one error, skips the callback and leaves the object inactive; the next good
  // load must activate it again.
  loader->Load("backgrounds/none");
  RunSeconds(1);
  EXPECT_FALSE(loader->Active());
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
  loader->Load(kJungle);
  RunSeconds(1);
  EXPECT_TRUE(loader->Active());
  EXPECT_EQ(shown, (std::vector<std::string>{kBeach, kJungle}));
}

TEST_F(AsyncLoadImageTest, EveryLevelHasScenery) {
  Background background;
  // The pairs 10 and 11, and 238 and 239, sit on either side of a change of scenery.
  for (auto [level, ending] : {std::pair{10, "_01"}, {11, "_02"}, {238, "_010"}, {239, "_02"}, {400, "_01"}}) {
    EXPECT_EQ(background.KeyForLevel(level), std::string("backgrounds/background") + ending);
  }
  for (int level = 1; level < 500; ++level) EXPECT_TRUE(Sprite::Find(background.KeyForLevel(level))) << level;
}

}  // namespace
}  // namespace popcove
