// The plain callback and event are used nearly everywhere, so they are compiled once.
#include "engine/base/event.h"

namespace popcove {

template class Callback<>;
template class Event<>;

}  // namespace popcove
