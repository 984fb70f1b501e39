#include "engine/scene/template.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using TemplatesTest = PlayTest;

// Built under an inactive object, so that nothing starts without the data that its callers would give it.
TEST_F(TemplatesTest, EveryTemplateBuildsWithAllItsResources) {
  Play("launch game");
  Object& shelf = Object::Create("Shelf");
  shelf.Active(false);
  ASSERT_FALSE(Template::AllPaths().empty());
  for (const std::string& path : Template::AllPaths()) {
    EXPECT_NE(Instantiate(Template(path), &shelf), nullptr) << path;
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{}) << path;
  }
}

}  // namespace
}  // namespace popcove
