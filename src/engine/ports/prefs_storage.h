#pragma once

#include <map>

#include "engine/ports/port.h"
#include "engine/save/prefs.h"

namespace popcove {

// Where the preferences are kept between runs. While none is plugged they live in memory only.
class PrefsStorage {
 public:
  using Entries = std::map<std::string, Prefs::Value, std::less<>>;
  // A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<Prefs::Value>>;

  virtual ~PrefsStorage() = default;

  virtual Entries Load() = 0;
  // Stores all of the changes or, answering false, none. They then survive the death of the process.
  virtual bool Commit(const Changes& changes) = 0;
  // Makes what was committed survive a power cut.
  virtual void Flush() = 0;
};

}  // namespace popcove
