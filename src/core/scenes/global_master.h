#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/items.h"
#include "engine/ports/analytics.h"
#include "engine/scene/component.h"

namespace popcove {

// The start-up object. It loads the tables and the player's records when it is created, counts the launch when it
// starts, and lives for the whole run. Every feature reports to the analytics services through it.
class GlobalMaster : public Component {
 public:
  static inline Ref<GlobalMaster> instance;
  // Set when a rewarded video starts, so that the next item change is reported as paid for by it.
  static inline bool getItemWithAd = false;
  // The events that all three services hear of.
  static constexpr std::array<std::string_view, 6> Partner_LogCommon = {
      "Start_Login", "Login_DayFirst", "Level_Start", "Ads_Suc", "Ads_Interstitial", "Shopping_Commodity_Reward"};

  // Loads the tables, then the records. A table that cannot be read ends the run before the save is touched.
  static bool Init();

  // The boosters that cost nothing in a level; none when the level has no such row.
  static std::optional<std::vector<MyItemType>> GetFreeMyItemTypes(int levelId);

  // Whether this is the player's first day: the "IsNew" of many events.
  static bool IsNew() { return instance && instance->PlayDays == 1; }

  static void LogEventTrack(const std::string& key, const Properties& properties = {});
  // To the attribution service alone.
  static void Partner_LogEvent(const std::string& key, const TextProperties& properties);
  // Starts a clock whose reading is attached when the event is next tracked.
  static void LogTimeEvent(const std::string& key);
  static void UserSet(const Properties& properties);
  static void UserAdd(const Properties& properties);
  static void SetSuperProperties(const Properties& superProperties);

  std::string LoginType = "app";
  std::string Source;
  int OpenNum = 1;
  int PlayDays = 1;

 private:
  // Ahead of every scene's script, which relies on the launch having been counted.
  static constexpr int kUpdateOrder = -1000;

  void OnCreate() override;
  void Start() override;
  int UpdateOrder() const override { return kUpdateOrder; }

  void UserSet();
  void CountFirstLaunch();
  void CountLaterLaunch();
  void ReportLogin() const;
};

}  // namespace popcove
