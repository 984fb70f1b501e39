/*
 * Gives each entity a serial number and a counted Lifetime that can outlast it.
 */
#include "engine/base/ref.h"

#include <memory>

#include "engine/base/log.h"

namespace popcove {
namespace {

std::uint64_t lastSerial = 0;

}  // namespace

Lifetime* Lifetime::Make() { return std::make_unique<Lifetime>().release(); }

void Lifetime::Release() {
  if (--holders_ == 0) std::default_delete<Lifetime>()(this);
}

Entity::Entity() : life_(Lifetime::Make()), serial_(++lastSerial) {}

Entity::~Entity() {
  // Marked before the release, which may delete the block; remaining holders can still read that
  // the entity is gone.
  life_->state = Lifetime::State::Freed;
  life_->Release();
}

void FailOnBadRef(bool wasSet, const char* where) {
  Log::Fatal(fmt::format("used a reference {} in {}", wasSet ? "into an unloaded scene" : "that was never set", where));
}

}  // namespace popcove
