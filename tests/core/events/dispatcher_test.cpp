/*
 * Checks the order, matching and re-entry rules of the dispatcher. Handlers append their marks to
 * one string, so a single comparison shows which ran, how often and in what order.
 */
#include "core/events/dispatcher.h"

#include "support/engine_test.h"

namespace popcove {
namespace {

using namespace DispatcherMgr;

class DispatcherTest : public EngineTest {
 protected:
  Action Note(std::string mark) {
    return {this, [this, mark = std::move(mark)] { trace += mark; }};
  }

  std::string trace;
};

TEST_F(DispatcherTest, OneShotsComeFirstAndEachKindNewestFirst) {
  Action a = Note("a");
  Action once = Note("1");
  for (const Action& handler : {a, Note("b"), a}) On("key", handler);
  for (const Action& handler : {once, once, Note("2")}) Once("key", handler);
  Emit("key");
  Off("key", a);
  Emit("key");
  // The first raise gives 211 and then ba, the second b alone. A one-shot added twice runs twice,
  // while a lasting handler added twice runs once and keeps its first place.
  EXPECT_EQ(trace, "211bab");
}

TEST_F(DispatcherTest, AOneShotWaitsForItsArgumentsAndRunsOnceEvenIfItRaisesAgain) {
  Once("key", Callback<int, std::string>{this, [this](int number, const std::string& text) {
                                           trace += std::to_string(number) + text;
                                           Emit("key", {number + 1, text});
                                         }});
  // Neither this raise nor the next carries an int and a string, so the callback stays registered
  // and silent.
  Emit("key");
  Emit("key", {1, 2});
  EXPECT_EQ(trace, "");
  Emit("key", {1, std::string("x")});
  EXPECT_EQ(trace, "1x");
}

TEST_F(DispatcherTest, AHandlerMayClearEverything) {
  On("key", Note("never"));
  // Being newer, this runs first and must stop the older handler within the same raise.
  On("key", Action([] { Clear(); }));
  Emit("key");
  EXPECT_EQ(trace, "");
}

TEST_F(DispatcherTest, TheFirstQueryStays) {
  EXPECT_EQ(EmitB<int>("twice", 4), std::nullopt);
  OnB("twice", [](const std::any& number) { return 2 * std::any_cast<int>(number); });
  OnB("twice", [](const std::any&) { return 0; });
  EXPECT_EQ(EmitB<int>("twice", 4), 8);
}

TEST_F(DispatcherTest, FrameWorkAddedInARunWaitsAndRemovedWorkIsSkipped) {
  OnceM({this, [this] {
           OffM("func1");
           OnceM(Note("later"));
         }});
  EXPECT_EQ(OnM(Note("removed")), "func1");
  // Frame work outlives this call: the first piece still runs, removes func1 and adds the later
  // one.
  Clear();
  EmitToMain();
  EXPECT_EQ(trace, "");
  EmitToMain();
  EXPECT_EQ(trace, "later");
  EXPECT_FALSE(IsHaveM());
}

}  // namespace
}  // namespace popcove
