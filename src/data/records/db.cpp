#include "data/records/db.h"

#include "data/store/data_manager.h"

namespace popcove {

void DB::Init() {
  DataManager& manager = DataManager::I();
  User_ = &manager.Create<User>();
  Other_ = &manager.Create<Other>();
  Level_ = &manager.Create<Level>();
}

}  // namespace popcove
