/*
 * Brings the game up in two stages. OnCreate loads the tables and then the records, and Start,
 * which does nothing after a failure, initialises the guides, counts the launch, reports it and
 * settles rewards and wins left over from before. The launch count and play days are read from
 * DB::Other_, raised, stored back and kept in OpenNum and PlayDays, which the reports and IsNew
 * then use. That makes the order of the calls in Start matter.
 */
#include "core/scenes/global_master.h"

#include <algorithm>

#include "core/media/lang.h"
#include "core/notifications/notification_cfg.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "core/timing/time_cycle.h"
#include "core/util/saturate.h"
#include "core/util/table.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "data/records/owed_reward.h"
#include "data/store/data_manager.h"
#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/base/date_time.h"
#include "engine/ports/device.h"
#include "engine/save/prefs.h"
#include "engine/scene/object.h"
#include "gameplay/level/unfinished_win.h"
#include "meta/wheel/turntable_mng.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/tutorial_ancient_mgr.h"
#include "ui/guide/tutorial_mgr.h"

namespace popcove {
namespace {

constexpr const char* kFirstLoginOfTheDay = "Log_Login_DayFirst";

bool LoadStartupTables() {
  Global::pConfigurer = std::make_unique<Configurer>();
  // The chain stops at the first table that fails, leaving the later ones unloaded. CheckTexts
  // comes last because it needs the message list filled.
  return LoadTable("Json/Configurer", *Global::pConfigurer) &&  //
         LoadTable("Json/ItemShopData", Global::lsItemshopDatas) &&
         LoadTable("Json/LevelCfgData", Global::lsLevelCfgDatas) &&
         LoadTable("Json/LevelCfgDataBonus", Global::lsLevelCfgBonusDatas) &&
         LoadTable("Json/StarChest", Global::lsStarChestDatas) &&  //
         LoadTable("Json/FreeGold", Global::lsFreeGoldDatas) &&
         LoadTable("Json/LevelFreeItemData", Global::lsLevelFreeItematas) &&
         LoadTable("Json/DialogData", Global::lsDialogData) &&
         LoadTable("Json/cf_notification", Global::lsNotifications) &&
         LoadTable("Json/cf_notificationMessage", NotificationMessageCfg::nmlist) &&
         NotificationMessageCfg::CheckTexts();
}

}  // namespace

void GlobalMaster::OnCreate() {
  Input::MultiTouch(false);
  Log::Enabled(false);
  // A second instance stops here, so the tables and records are not loaded again over the running
  // game.
  if (!KeepSoleInstance(instance)) return;
  Port<Attribution>().SetCustomerUserId(Port<Device>().uniqueId);
  Init();
}

bool GlobalMaster::Init() {
  // Short-circuits before DB::Init. OnCreate ignores the result; Start looks at App::Failure
  // instead.
  if (!LoadStartupTables() || !Lang::_init() || !DataCfg::init()) return false;
  DB::Init();
  DataManager::I().LoadData();
  Global::pTurntable->Init();
  return true;
}

void GlobalMaster::Start() {
  if (App::Failure()) return;
  Port<ProductAnalytics>().Identify(Port<Device>().uniqueId);
  Global::gProcessMgr->Init();
  Global::gTutorialMgr->Init();
  Global::gTutorialAncientMgr->Init();
  // Has to precede ReportLogin, which sends the OpenNum and PlayDays set here.
  UserSet();
  ReportLogin();
  OwedReward::PayLeftovers();
  UnfinishedWin::Finish();
}

void GlobalMaster::UserSet() {
  Port<ProductAnalytics>().EnableAutoTrack();
  // The sum saturates, so a count at the limit stays there and does not overflow.
  OpenNum = SaturatedSum(DB::Other_->OpenNum(), 1);
  DB::Other_->OpenNum(OpenNum);
  // A count of launches that a damaged save has lost does not make this the first: that one stored its time.
  if (OpenNum == 1 && !Prefs::HasKey("Other.loginTime")) {
    CountFirstLaunch();
  } else {
    CountLaterLaunch();
  }
}

void GlobalMaster::CountFirstLaunch() {
  const std::string now = DateTime::Now().Format(Other::kLoginTimePattern);
  // This stores the key that later launches look for, so a lost count does not bring them back
  // here.
  DB::Other_->LoginTime(now);
  DB::Other_->LastLogin(now);
  // PlayDays still has its initial value of 1, so the first day counts as day one.
  DB::Other_->PlayDays(PlayDays);

  const Device& device = Port<Device>();
  const User& user = *DB::User_;
  UserSet({{"LoginType", LoginType},
           {"LoginTime", now},
           {"GameVersionCurrent", device.appVersion},
           {"GameVersionOrigin", device.appVersion},
           {"MaxLevel", 1},
           {"OpenNum", OpenNum},
           {"GoldNum", user.getItem(MyItemType::Gold)},
           {"BombNum", user.getItem(MyItemType::Bomb)},
           {"RainbowNum", user.getItem(MyItemType::Rainbow)},
           {"LightingNum", user.getItem(MyItemType::Lighting)},
           {"BeamNum", user.getItem(MyItemType::Beam)},
           {"PlayDays", PlayDays},
           {"PhoneModel", device.model},
           {"OSVersion", device.operatingSystem}});
}

// Raises the play days at most once per launch, however many days have gone by since the last one.
void GlobalMaster::CountLaterLaunch() {
  Other& other = *DB::Other_;
  const DateTime now = DateTime::Now();
  const std::optional<DateTime> lastLogin = DateTime::Parse(other.LastLogin());
  // Compares calendar days, not elapsed hours: a launch at 23:50 and another at 00:10 count as two
  // days. An unreadable date is not a new day, so it leaves PlayDays unchanged.
  const bool isNewDay = lastLogin && lastLogin->DayOfYear() != now.DayOfYear();
  // An unreadable date is replaced, or no day would ever be counted again.
  if (isNewDay || !lastLogin) other.LastLogin(now.ToString());
  if (isNewDay) other.PlayDays(SaturatedSum(other.PlayDays(), 1));
  PlayDays = other.PlayDays();
  UserSet({{"OpenNum", OpenNum}, {"PlayDays", PlayDays}, {"GameVersionCurrent", Port<Device>().appVersion}});
}

void GlobalMaster::ReportLogin() const {
  LogEventTrack("Start_Login",
                {{"LoginType", LoginType}, {"FirstBegin", OpenNum == 1}, {"IsNew", IsNew()}, {"Playdays", PlayDays}});
  GTimeCycle& days = GTimeCycle::ins();
  // Start_Login goes out at every launch that gets this far, while Login_DayFirst depends on this
  // daily state, which is set once the event is sent.
  if (!days.getEverydayState(kFirstLoginOfTheDay)) return;
  Partner_LogEvent("Login_DayFirst", {{"Playdays", std::to_string(PlayDays)}});
  days.setEverydayState(kFirstLoginOfTheDay);
}

// Nullopt means that the level has no row; a row without a readable number gives an empty list
// instead. If a level has several rows, the first one counts.
std::optional<std::vector<MyItemType>> GlobalMaster::GetFreeMyItemTypes(int levelId) {
  auto row = std::ranges::find(Global::lsLevelFreeItematas, levelId, &LevelFreeItemData::level);
  if (row == Global::lsLevelFreeItematas.end()) return std::nullopt;
  std::vector<MyItemType> items;
  for (std::string_view part : Split(row->items, ',')) {
    // Parts that are not numbers are skipped: "1,x,3" gives the item types 1 and 3.
    if (std::optional<int> number = ParseInt(part)) items.push_back(static_cast<MyItemType>(*number));
  }
  return items;
}

}  // namespace popcove
