#pragma once

#include "ui/guide/process_mgr.h"

namespace popcove {

// The relic page's guide: the main guide's runner on a table and a saved place of its own. Its steps wait for the
// relic map, which starts them with the number of relic pieces found. Each of its processes begins again at its first
// step after a restart.
class TutorialAncientMgr final : public ProcessMgr {
 public:
  void Init() override;
  void LoadUserProcess();
  void SaveUserData() override;
};

}  // namespace popcove
