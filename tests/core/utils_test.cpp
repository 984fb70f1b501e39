/*
 * Checks weighted id picks from a text list, and what parsing returns and logs for malformed text.
 */
#include "core/util/utils.h"

#include <gmock/gmock.h>

#include <set>

#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, AWeightedPickLeansToTheFirstEntry) {
  std::vector<int> picked = Utils::getRandomIdFromStr("7,0|8,2|9,1", 200);
  EXPECT_EQ(picked.size(), 200u);
  // Id 9 is out of reach: the picks fit draws of 0 to 2 against running totals 0, 2, 3.
  EXPECT_THAT(std::set(picked.begin(), picked.end()), ElementsAre(7, 8));
}

TEST_F(UtilsTest, MalformedListsAreReported) {
  // Parsing stops at the bad entry, so the 3 after it stays 0 too.
  EXPECT_THAT(Utils::strSplit2Int("1,x,3", ','), ElementsAre(1, 0, 0));
  EXPECT_THAT(Utils::getRandomIdFromStr("7,1|8", 2), ElementsAre());
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre("[strSplit2Int] invalid str:1,x,3", StartsWith("getRandomIdFromStr error: ")));
}

}  // namespace
}  // namespace popcove
