// Gold for a video, a few times a day; once they are used up, the time to midnight.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace popcove {

class Button;
class Label;

// Placed by templates: the shop lists it first among its packs.
class DailyFailGetGold final : public Component {
 public:
  // The payouts left today.
  static int receivedTimes();
  static void receivedTimes(int times);

  Ref<Label> getCountText;
  Ref<Label> getGoldText;
  Ref<Label> nextTimeText;
  Ref<Object> getGoldTextObj;
  Ref<Button> adButton;
  Ref<Object> imageButton;  // in the shop, gives way to the countdown
  bool bInshop = false;

 private:
  void Start() override;
  void OnDestroy() override;

  // Refills the day's payouts once a day.
  void InitState();
  // Answers n, or enters the countdown when none is left.
  int CheckGetCount(int n);
  // Swaps the video button for the countdown to midnight, or back.
  void ShowCountdown(bool on);
  void OnAdButton();
  void OnVideoAnswer(const std::string& answer);
  void Tick();

  int getGold = 200;
  bool isCountdown = false;
};

}  // namespace popcove
