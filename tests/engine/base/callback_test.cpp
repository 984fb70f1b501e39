/*
 * Checks how callbacks compare, how they end with their owner, and how an event copes with
 * handlers that change its list during a raise. The bell counts its rings, so a call that should
 * not happen shows up as a number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/event.h"

namespace popcove {
namespace {

struct Bell : Entity {
  void Ring() { ++rings; }
  void Muffle() {}
  using Entity::MarkDestroyed;
  int rings = 0;
};

TEST(CallbackTest, ComparesByTargetAndMethod) {
  Bell bell, other;
  EXPECT_EQ(Action(&bell, &Bell::Ring), Action(&bell, &Bell::Ring));
  EXPECT_NE(Action(&bell, &Bell::Ring), Action(&other, &Bell::Ring));
  EXPECT_NE(Action(&bell, &Bell::Ring), Action(&bell, &Bell::Muffle));

  auto ring = [&bell] { bell.Ring(); };
  Action lambda(&bell, ring);
  // A lambda has no identity to compare, so only copies of one Action are equal. Wrapping the same
  // lambda twice gives two different ones.
  EXPECT_EQ(lambda, Action(lambda));
  EXPECT_NE(lambda, Action(&bell, ring));
}

TEST(CallbackTest, EndsWithItsOwnerUnlessForced) {
  auto bell = std::make_unique<Bell>();
  Action ring(bell.get(), &Bell::Ring);
  // Marked but not yet freed, the bell stops ordinary calls and still takes a forced one.
  bell->MarkDestroyed();
  ring();
  EXPECT_EQ(bell->rings, 0);
  ring.CallEvenIfOwnerGone();
  EXPECT_EQ(bell->rings, 1);

  bell.reset();
  ring.CallEvenIfOwnerGone();  // the sanitizers watch this one
  EXPECT_TRUE(ring.IsOwnerGone());
}

TEST(EventTest, SurvivesChangesDuringARaise) {
  Bell removed, added, kept;
  Event<> event;
  event.Add(Unowned([&] {
    event.Remove({&removed, &Bell::Ring});
    event.Add({&added, &Bell::Ring});
  }));
  event.Add({&removed, &Bell::Ring});
  event.Add({&kept, &Bell::Ring});
  event.Raise();
  // A handler removed before its turn is skipped, and one added during a raise waits for the next.
  EXPECT_EQ(std::tuple(removed.rings, added.rings, kept.rings), std::tuple(0, 0, 1));
  event.Raise();
  EXPECT_EQ(added.rings, 1);
}

}  // namespace
}  // namespace popcove
