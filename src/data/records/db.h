#pragma once

#include "data/records/level.h"
#include "data/records/other.h"
#include "data/records/user.h"

namespace popcove {

class Ancient;

// The player's records. They are null until start-up has made them, and then last for the run.
class DB {
 public:
  // Makes the records with their initial values; DataManager::LoadData reads the saved ones.
  static void Init();

  static inline User* User_ = nullptr;
  static inline Ancient* Ancient_ = nullptr;  // the relic album
  static inline Other* Other_ = nullptr;
  static inline Level* Level_ = nullptr;
};

}  // namespace popcove
