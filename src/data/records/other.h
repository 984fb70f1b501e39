#pragma once

#include <string>

#include "data/store/record.h"

namespace popcove {

// The saved part of Other. Times are in the general date form, and a day is the time of its midnight.
class IOther : public DBRecord {
 public:
  IOther() { InitData(); }
  void InitData() final;

  DBValue<std::string> LoginTime{this, "loginTime"};  // the very first launch
  DBValue<std::string> LastLogin{this, "lastLogin"};  // the first launch of the latest day played
  DBValue<int> PlayDays{this, "playDays"};
  DBValue<int> MaxLevel{this, "maxLevel"};  // the highest unlocked
  DBValue<int> OpenLevel{this, "openLevel"};
  DBValue<int> OpenNum{this, "openNum"};                  // launches
  DBValue<std::string> OfflineTime{this, "offlineTime"};  // when the last run ended
  DBValue<int> PigBankGold{this, "pigBankGold"};
  DBValue<float> PlayerDifficultyLevel{this, "playerDifficultyLevel"};

  DBValue<int> SignInDay{this, "signInDay"};  // days taken in this round of seven
  DBValue<bool> SignInReceived{this, "signInReceived"};
  DBValue<bool> SignInShow{this, "signInShow"};
  DBValue<std::string> SignInTime{this, "signInTime"};

  DBValue<int> TurntableNum{this, "turntableNum"};  // spins left
  DBValue<std::string> TurntableTime{this, "turntableTime"};

  DBValue<bool> Won{this, "won"};

  DBValue<int> FailAdGetGoldTimes{this, "failAdGetGoldTimes"};  // offers left today
  DBValue<int> FreeGoldCount{this, "freeGoldCount"};            // videos watched today
  DBValue<std::string> FreeGoldFreshTime{this, "freeGoldFreshTime"};
  DBValue<bool> FreeGoldMaxGetGift{this, "freeGoldMaxGetGift"};

  DBValue<int> GetPhotoCount{this, "getPhotoCount"};
  DBValue<int> GetChipCount{this, "getChipCount"};
};

// The player's progress, and the counters that the features keep between runs.
class Other : public IOther {
 public:
  static constexpr const char* kLoginTimePattern = "yyyy-MM-dd HH:mm:ss";

  void ReadLocalData() override;

  // Whether the stored highest unlocked level could not be read, or was below 1; Level takes it again from the levels.
  bool maxLevelLost = false;
};

}  // namespace popcove
