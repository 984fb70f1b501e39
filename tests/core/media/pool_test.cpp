/*
 * Exercises a pool of scene objects, looked up by its template's name, and a plain pool of shared
 * pointers. A scene copy counts as lent while it is active, so the borrower's activation is what
 * takes it. A plain object stays lent until that same pointer is released.
 */
#include "core/media/object_pool.h"
#include "core/media/pool_manager.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    Instantiate(Template("Pools", [](Object& root) {
      root.Add<PoolManager>().templates = {Template("Prefabs/Marker", [](Object&) {})};
    }));
    pool = PoolManager::GetPoolByName("Marker");
  }

  Object* Take() {
    Object* copy = pool->GetPooledObject();
    if (copy) copy->Active(true);
    return copy;
  }

  Ref<MyObjectPool> pool;
};

TEST_F(PoolTest, HandsCopiesOutInTurnAndGrowsUnlessLocked) {
  const auto& copies = pool->GetAllPooledObjects();
  // Copy 0 is free again at once, yet copy 1 comes next: the search goes on from the last copy
  // handed out and wraps after 7.
  Take()->Active(false);
  for (int index : {1, 2, 3, 4, 5, 6, 7, 0}) EXPECT_EQ(Take(), copies.at(index).Get());
  pool->lockPoolSize = true;
  EXPECT_EQ(Take(), nullptr);
  pool->lockPoolSize = false;
  EXPECT_NE(Take(), nullptr);
  EXPECT_EQ(copies.size(), 9u);
}

TEST_F(PoolTest, AResetFetchesLentCopiesBack) {
  Object* lent = Take();
  lent->Parent(&Object::Create("Bubble"));
  PoolManager::ResetAllPoolsActive();
  EXPECT_EQ(lent->Parent()->Name(), "MarkerPool");
  EXPECT_FALSE(lent->Active());
}

TEST_F(PoolTest, NeverHandsOutACopyThatWentWithItsBorrower) {
  Object& bubble = Object::Create("Bubble");
  for (int i = 0; i < pool->pooledAmount; ++i) Take()->Parent(&bubble);
  // The copies die with their parent, so the pool must drop eight dead entries and make one new
  // copy.
  bubble.Destroy();
  RunFrames();
  Ref<Object> copy = Take();
  EXPECT_TRUE(copy);
  EXPECT_EQ(pool->GetAllPooledObjects().size(), 1u);
}

TEST_F(PoolTest, PlainObjectsAreReusedOnlyOnceReleased) {
  int made = 0;
  ObjectPool<int> numbers([&made] { return std::make_shared<int>(++made); }, 1);
  auto first = numbers.Get();
  // An equal value behind another pointer releases nothing, so the next Get has to make 2.
  numbers.Release(std::make_shared<int>(1));
  EXPECT_EQ(*numbers.Get(), 2);
  numbers.Release(first);
  EXPECT_EQ(numbers.Get(), first);
}

}  // namespace
}  // namespace popcove
