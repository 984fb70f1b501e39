/*
 * Keeps notices in a queue, oldest first, and also logs each one as a warning when it is posted.
 */
#include "engine/app/notices.h"

#include <deque>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace popcove::Notices {
namespace {

// A type of its own, because Immortal finds the shared queue by type.
struct Waiting : std::deque<std::string> {};

}  // namespace

void Post(std::string text) {
  Log::Warning("{}", text);
  Immortal<Waiting>().push_back(std::move(text));
}

std::optional<std::string> Take() {
  Waiting& waiting = Immortal<Waiting>();
  if (waiting.empty()) return std::nullopt;
  std::string text = std::move(waiting.front());
  waiting.pop_front();
  return text;
}

}  // namespace popcove::Notices
