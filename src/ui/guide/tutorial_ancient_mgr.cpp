#include "ui/guide/tutorial_ancient_mgr.h"

#include <algorithm>

#include "core/util/table.h"
#include "data/records/old_data_manager.h"

namespace popcove {

// The table has only steps: each process is the steps of one id, in the order that the ids first appear.
void TutorialAncientMgr::Init() {
  lsProcesses.clear();
  lsProcessDetails.clear();
  currentProcess = nullptr;
  LoadTable("Json/TutorialAncientData", lsProcessDetails);
  for (const ProcessDetail& step : lsProcessDetails) {
    Process* process = FindProcess(step.processid);
    if (!process) {
      process = &lsProcesses.emplace_back();
      process->processid = step.processid;
      process->type = Process::kRestartType;
    }
    process->listProcessDeatils.push_back(step);
  }
  LoadUserProcess();
  CheckCurrentProcess();
}

void TutorialAncientMgr::LoadUserProcess() { ReadUserProcess(OldDataManager::GetUserAncientProcessData()); }

void TutorialAncientMgr::SaveUserData() { OldDataManager::SetUserAncientProcessData(DumpJson(userProcess)); }

}  // namespace popcove
