#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace popcove {

// The player's lives. They grow back one at a time, counted from a saved start time, so also while the game is closed
// or paused. It lives for the whole run.
class PhysicalMgr final : public Component {
 public:
  static constexpr int maxPhysical = 5;
  static constexpr int neddPhysicalTime = 1800;  // seconds for one life
  static constexpr char kFull[] = "Full";
  static inline Ref<PhysicalMgr> instance;

  // "mm:ss"
  static std::string FormatTimer(int n_time);
  // How long from now the reminder that lives are full should wait.
  static TimeSpan GetNotifyDeltaTime();

  static int GetPhysical();
  static void SetPhysical(int lives);
  static const std::string& GetPhysicalTime();
  static void SetPhysicalTime(std::string time);
  static bool isFull() { return GetPhysical() >= maxPhysical; }

  // Adds the lives that have grown since the last run. Only the first call does anything.
  void InitPysical();
  // False, with nothing spent, when the player has too few.
  bool DeductionPhysical(int num, bool isShowBuyPop);
  // Never leaves more than the cap, and answers whether that is reached.
  bool AddPhysical(int num);
  // The same, keeping the countdown in step: the way for features to give lives.
  void AddPhysicalMore(int num);
  // The life that the level in play was started with comes back, as after a win; a play that was started without one,
  // as the first levels are from the win panel, gets none.
  void GiveBackLifeOfPlay();
  // Whether the level in play was started with a life that it may still give back: the start panel spends one for
  // it, and a level left or lost keeps it.
  static inline bool lifeInPlay = false;
  // A life has finished growing.
  void AddPhysicalOne();
  void SetTimer();

  // The latest text of OnPhysicalTimeProgress.
  const std::string& TimeText() const { return timeText_; }

  Event<int> OnPhysicalChange;
  Event<const std::string&> OnPhysicalTimeProgress;  // "mm:ss" or "Full"

 private:
  void OnCreate() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
#ifdef POPCOVE_DEVELOPER
  void Update() override;
#endif

  void CatchUp();
  DateTime PeriodStart();
  void ShowSeconds(int seconds);
  void ShowTime(std::string text);

  bool isTime = false;  // a life is growing
  bool isInit = false;
  Tween tweener;
  std::string timeText_ = kFull;
};

}  // namespace popcove
