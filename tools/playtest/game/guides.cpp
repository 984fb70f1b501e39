// Getting past the guides.
#include "data/records/old_data_manager.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

Answer SkipGuides(Driver& driver, Arguments) {
  if (driver.CurrentStage() != Driver::Stage::NotLaunched) return Answer::Failure("the game has already been launched");
  const std::string pastTheEnd = R"({"processId":1000,"processDetailId":0})";
  OldDataManager::SetUserProcessData(pastTheEnd);
  OldDataManager::SetUserAncientProcessData(pastTheEnd);
  // A level's tutorial keeps no position: it runs whenever the level does.
  driver.OverlayFile("Json/TutorialData.json", "[]");
  return {};
}

const CommandEntry kSkipGuides("skip-guides", SkipGuides, CommandEntry::Needs::Nothing);

}  // namespace
}  // namespace popcove::playtest
