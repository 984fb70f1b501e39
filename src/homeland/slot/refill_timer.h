#pragma once

#include <string>

#include "core/timing/singleton.h"
#include "core/types/items.h"
#include "engine/base/event.h"

namespace popcove {

// Gives the player free spins, a batch at a time, while there are fewer than the cap. It goes by the device's run
// time, so the time away counts and setting the clock does not.
class SlotCDTimer : public GSingleton<SlotCDTimer> {
 public:
  static constexpr char KEY[] = "SlotCDTimer";
  // The length of a period.
  static int MAX_SECONDS();

  // Hears whether the spins are full, and the countdown: at once, and then every second.
  using Listener = Callback<bool, const std::string&>;
  void addListener(const Listener& tickCall);
  void removeListener(const Listener& tickCall) { tickListener.Remove(tickCall); }

  // Credits the periods that have ended, and starts or stops the countdown.
  void check();

 private:
  void Setup() override;
  bool checkFull();
  void tick();
  void onChangeItem(MyItemType tp, int all, int changed);
  void onPauseResume(int) { check(); }
  void ShowCountdown(int seconds);

  int secondsTimer = 0;
  std::string formatTime;
  bool isFull = false;
  Event<bool, const std::string&> tickListener;
};

}  // namespace popcove
