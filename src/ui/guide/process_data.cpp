/*
 * Decides whether a trigger runs a step; an empty condition ignores the value too.
 */
#include "ui/guide/process_data.h"

namespace popcove {

bool ProcessDetail::Matches(std::string_view trigger, int triggerValue) const {
  if (!condition) return false;
  return condition->empty() || (*condition == trigger && value == triggerValue);
}

}  // namespace popcove
