/*
 * Puts each entry into the catalog of its type as it is constructed, which for a namespace-level
 * constant is before any command runs, and turns answers into JSON.
 */
#include "playtest/entries.h"

namespace popcove::playtest {

Json Answer::ToJson() const {
  Json::Map members{{"ok", Ok()}};
  if (error) members["error"] = *error;
  // Added last, so a value named "ok" or "error" would replace that member.
  for (const auto& [key, value] : values) members[key] = value;
  return members;
}

CommandEntry::CommandEntry(std::string usage, Run run, Needs needs) : usage(std::move(usage)), run(run), needs(needs) {
  // The parameter has been moved from, hence this->usage. "press X Y" gives "press"; without a
  // space find returns npos and the whole usage is the name.
  Catalog<CommandEntry>::Add(this->usage.substr(0, this->usage.find(' ')), *this);
}

FieldEntry::FieldEntry(std::string name, Read read, Shown shown) : read(read), shown(shown) {
  Catalog<FieldEntry>::Add(std::move(name), *this);
}

InvariantEntry::InvariantEntry(std::string name, Check check, Watch watch) : check(check), watch(watch) {
  Catalog<InvariantEntry>::Add(std::move(name), *this);
}

LaunchEntry::LaunchEntry(std::string scene, Launch launch) : launch(launch) {
  Catalog<LaunchEntry>::Add(std::move(scene), *this);
}

}  // namespace popcove::playtest
