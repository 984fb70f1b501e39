// g++ 12 destroys twice a temporary lambda or aggregate that owns memory inside a co_await expression. Built as a test,
// this file runs the forms that are safe; compiled with one of the AWAIT_TRAP_ macros, it must fail with the message
// that tells the writer what to do (see tests/CMakeLists.txt).
#if defined(AWAIT_TRAP_OwningLambda) || defined(AWAIT_TRAP_OwningAggregate)

#include <string>

#include "engine/scene/routine.h"

namespace popcove {

struct Notice {
  std::string title;
};

#ifdef AWAIT_TRAP_OwningLambda
Routine Wait(std::string text) {
  co_await Until([text] { return text.empty(); });
}
#else
// Refused here, where it is written, before any caller can hand it a temporary.
Routine Show(Notice notice) { co_await Seconds(notice.title.size()); }
#endif

}  // namespace popcove

#else

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

// Long enough to live on the heap.
const std::string kTitle(64, 't');

struct Notice {
  explicit Notice(std::string text) : title(std::move(text)) {}
  std::string title;
};

struct Board : Component {
  Routine Show(Notice notice) {
    co_await NextFrame();
    shown.push_back(notice.title);
  }

  Routine Announce(std::string text) {
    auto cleared = [text, this] { return !text.empty() && go; };
    co_await Until(cleared);
    co_await Show(Notice(text + "!"));
    shown.push_back(text);
  }

  std::vector<std::string> shown;
  bool go = false;
};

using AwaitTrapTest = EngineTest;

TEST_F(AwaitTrapTest, ANamedLambdaAndAConstructedArgumentOutliveTheirWaits) {
  Board& board = Object::Create("board").Add<Board>();
  board.StartRoutine(board.Announce(kTitle));
  RunFrames(2);
  board.go = true;
  RunFrames(3);
  EXPECT_THAT(board.shown, testing::ElementsAre(kTitle + "!", kTitle));
}

}  // namespace
}  // namespace popcove

#endif
