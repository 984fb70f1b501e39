#include "engine/app/service.h"

#include <utility>

#include "engine/base/immortal.h"

namespace popcove {
namespace {

struct LiveServices : std::vector<Service*> {};

LiveServices& Live() { return Immortal<LiveServices>(); }

}  // namespace

Service::Service() { Live().push_back(this); }
Service::~Service() { std::erase(Live(), this); }

void Service::PollAll() {
  // Gathered first, so that what one service defers to another also waits for a frame.
  std::vector<Action> due;
  for (Service* service : Live()) {
    for (Action& action : std::exchange(service->deferred_, {})) due.push_back(std::move(action));
  }
  for (const Action& action : due) action();
  for (std::size_t i = 0; i < Live().size(); ++i) Live()[i]->Poll();
}

void Service::NotifyPause(bool paused) {
  for (Service* service : Live()) service->OnPause(paused);
}

void Service::NotifyQuit() {
  for (Service* service : Live()) service->OnQuit();
}

}  // namespace popcove
