/*
 * Runs a service's Setup and then logs the class name of the actual object.
 */
#include "core/timing/singleton.h"

#include "core/util/tagged_log.h"
#include "engine/base/names.h"

namespace popcove {

void SetUpSingleton(ISetup& service) {
  service.Setup();
  GGLog::ins().LogY("=====>[ " + ClassName(typeid(service)) + " ] Setup");
}

}  // namespace popcove
