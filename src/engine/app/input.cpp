/*
 * Holds posted events in a queue and turns them into the state of one frame. BeginFrame clears
 * what belonged to the last frame, then applies events from the front until a Take answers false.
 * That event and those behind it wait, so their order is kept. The query functions only read this
 * shared state, except TakeKey, which also removes the key.
 */
#include "engine/app/input.h"

#include <algorithm>
#include <deque>

#include "engine/base/immortal.h"

namespace popcove::Input {
namespace {

// Each Take answers false for an event that has to wait for the next frame.
struct InputState {
  // For a tap whose press and release are posted together, the first frame takes the press, the
  // second the release, and the third drops the touch.
  bool Take(const PointerInput& event) {
    using enum PointerInput::Phase;
    auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch != touches.end()) {
      // A press and a release are each seen where they happened.
      if (touch->began || touch->ended) return false;
      touch->position = event.position;
      touch->ended = event.phase == Release || event.phase == Cancel;
      touch->cancelled = event.phase == Cancel;
    } else if (event.phase == Press) {
      // The pointer functions look only at the first touch. A press taken now would stand behind
      // the ended one and lose `began` before it came to the front.
      if (!touches.empty() && touches.front().ended) return false;
      if (touches.empty() || multiTouch) touches.push_back({.id = event.id, .position = event.position, .began = true});
    }
    // Without a touch the pointer follows the event, so a mouse can move with no button down.
    pointer = touches.empty() ? event.position : touches.front().position;
    return true;
  }

  bool Take(const KeyInput& event) {
    // A key gets a frame without earlier text or keys, so typing "a", Enter, "b" takes three
    // frames and keeps its order.
    if (!keys.empty() || !text.empty()) return false;
    keys.push_back(event.key);
    return true;
  }

  bool Take(const TextInput& event) {
    if (!keys.empty()) return false;
    text += event.text;
    return true;
  }

  bool Take(const WheelInput& event) {
    wheel += event.amount;
    return true;
  }

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  std::vector<Key> keys;
  std::string text;
  Vec2 pointer;
  float wheel = 0;
  bool multiTouch = true;
};

InputState& State() { return Immortal<InputState>(); }

const Touch* FirstTouch() { return State().touches.empty() ? nullptr : &State().touches.front(); }

}  // namespace

void Post(InputEvent event) { State().queue.push_back(std::move(event)); }

void BeginFrame() {
  InputState& state = State();
  std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : state.touches) touch.began = false;
  state.keys.clear();
  state.text.clear();
  state.wheel = 0;

  auto take = [&state](const auto& event) { return state.Take(event); };
  while (!state.queue.empty() && std::visit(take, state.queue.front())) state.queue.pop_front();
}

void MultiTouch(bool on) { State().multiTouch = on; }
const std::vector<Touch>& Touches() { return State().touches; }

Vec2 PointerPosition() { return State().pointer; }
bool PointerPressed() { return FirstTouch() && FirstTouch()->began; }
bool PointerHeld() { return FirstTouch() && !FirstTouch()->ended; }
bool PointerReleased() { return FirstTouch() && FirstTouch()->ended && !FirstTouch()->cancelled; }

bool KeyPressed(Key key) { return std::ranges::count(State().keys, key) > 0; }
bool TakeKey(Key key) { return std::erase(State().keys, key) > 0; }
const std::string& TypedText() { return State().text; }
float Wheel() { return State().wheel; }

}  // namespace popcove::Input
