#include "data/records/other.h"

#include <algorithm>

#include "engine/base/date_time.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

constexpr int kFirstDayGoldOffers = 10;

bool OlderFlag(const char* key) { return Prefs::GetInt(key) != 0; }

}  // namespace

// Earlier versions kept these under keys of their own, which serve as initial values and are never written.
void IOther::InitData() {
  const DateTime now = DateTime::Now();
  LoginTime.Value() = Prefs::GetString("LoginTime", now.Format(Other::kLoginTimePattern));
  LastLogin.Value() = Prefs::GetString("LastLogin", now.ToString());
  PlayDays.Value() = Prefs::GetInt("PlayDays", 1);
  MaxLevel.Value() = Prefs::GetInt("MaxLevel", 1);
  OpenLevel.Value() = Prefs::GetInt("OpenLevel", 1);
  OpenNum.Value() = Prefs::GetInt("OpenNum");
  OfflineTime.Value() = Prefs::GetString("OFFLINE_TIME", now.ToString());
  PigBankGold.Value() = Prefs::GetInt("PigBankGold");
  PlayerDifficultyLevel.Value() = Prefs::GetFloat("Player_DifficultyLevel");
  SignInDay.Value() = Prefs::GetInt("SignIn_Day");
  SignInReceived.Value() = OlderFlag("SignIn_Received");
  SignInShow.Value() = OlderFlag("SignIn_Show");
  SignInTime.Value() = Prefs::GetString("SignIn_Time");
  TurntableNum.Value() = Prefs::GetInt("Turntable_Num");
  TurntableTime.Value() = Prefs::GetString("Turntable_Time");
  Won.Value() = OlderFlag("Won");
  FailAdGetGoldTimes.Value() = Prefs::GetInt("FailAdGetGoldTimes", kFirstDayGoldOffers);
  FreeGoldCount.Value() = Prefs::GetInt("FreeGoldCount");
  FreeGoldFreshTime.Value() = Prefs::GetString("FreeGoldFreshTime");
  FreeGoldMaxGetGift.Value() = OlderFlag("FreeGoldMaxGetGift");
  GetPhotoCount.Value() = Prefs::GetInt("Get_Photo_Count");
  GetChipCount.Value() = Prefs::GetInt("Get_Chip_Count");
}

// A date that cannot be read counts as never stored: it falls back to what InitData found, which may be the older
// key's. A day stamp may be empty, for a day that has not come yet.
void Other::ReadLocalData() {
  const IOther initial;
  auto mend = [](DBValue<std::string>& date, const DBValue<std::string>& fallback, const std::string& never) {
    auto readable = [&never](const std::string& text) { return text == never || DateTime::Parse(text).has_value(); };
    if (!readable(date())) date.Value() = readable(fallback()) ? fallback() : never;
  };
  mend(OfflineTime, initial.OfflineTime, DateTime::Now().ToString());
  mend(SignInTime, initial.SignInTime, "");
  mend(TurntableTime, initial.TurntableTime, "");
  mend(FreeGoldFreshTime, initial.FreeGoldFreshTime, "");
  const std::optional<Prefs::Value> maxLevel = Prefs::Get(std::string("Other.") + MaxLevel.Name());
  maxLevelLost = maxLevel && !(std::holds_alternative<int>(*maxLevel) && std::get<int>(*maxLevel) >= 1);
  // A balance that a damaged save has taken below zero counts as spent.
  for (DBValue<int>* balance : {&PigBankGold, &TurntableNum}) balance->Value() = std::max(0, balance->Value());
}

}  // namespace popcove
