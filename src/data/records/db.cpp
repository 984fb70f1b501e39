/*
 * Creates the four player records through DataManager and stores their addresses in DB's static
 * pointers.
 */
#include "data/records/db.h"

#include "data/store/data_manager.h"
#include "homeland/relics/ancient.h"

namespace popcove {

void DB::Init() {
  DataManager& manager = DataManager::I();
  User_ = &manager.Create<User>();
  Ancient_ = &manager.Create<Ancient>();
  Other_ = &manager.Create<Other>();
  Level_ = &manager.Create<Level>();
}

}  // namespace popcove
