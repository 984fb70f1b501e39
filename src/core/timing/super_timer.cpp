/*
 * Reads the device's run time through the Clock port.
 */
#include "core/timing/super_timer.h"

#include "engine/ports/clock.h"

namespace popcove {

int SuperTimer::GetDeviceRunTime() { return Port<Clock>().RunTime().WholeSeconds(); }

}  // namespace popcove
