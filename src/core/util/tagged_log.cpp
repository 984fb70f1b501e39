/*
 * Forwards lines to the engine's log with tag() in front, so overriding that one method changes
 * the prefix.
 */
#include "core/util/tagged_log.h"

#include "engine/app/time.h"
#include "engine/base/log.h"

namespace popcove {

// Before `::` the compiler ignores functions, so `Log` names the engine's log here.
void GGLog::Log(std::string_view str) const { Log::Info("{}{}", tag(), str); }

void GGLog::LogY(std::string_view str) const { Log::Info("<color=yellow>{}{}</color>", tag(), str); }

void GGLog::LogWarning(std::string_view str) const { Log::Warning("{}{}", tag(), str); }

void GGLog::LogError(std::string_view str) const { Log::Error("{}{}", tag(), str); }

void GGLog::LogFrameWarning(std::string_view str) const { Log::Warning("[Frame:{0}] :{1}", Time::FrameCount(), str); }

}  // namespace popcove
