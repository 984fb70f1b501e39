// The daily bonus's days: a round of seven sign-ins, one a day.
#pragma once

namespace popcove {

// Keeps the round's count and today's flags in the Other record.
class SignInMgr {
 public:
  // From 1 to 7; 8 for the rest of the day on which the seventh bonus was taken.
  static int getSignDays();
  static bool CanShow();
  static bool IsTodayReceived();
  static void TodayShow();
  static bool IsTodayShow();
  static void Receive();

 private:
  static inline int _signDays = 0;
};

}  // namespace popcove
