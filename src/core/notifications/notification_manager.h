#pragma once

#include "engine/scene/component.h"

namespace popcove {

// Schedules the reminders whenever the player leaves or closes the game, and takes them all back when they return.
class NotificationMessageManager final : public Component {
 public:
  static constexpr char ChannelId[] = "GameChannel";
  static inline Ref<NotificationMessageManager> nmm;

  // Does nothing while reminders are scheduled.
  void SetAllNotificationMessage();
  // Takes effect on the next frame.
  void CleanNotification();

 private:
  void OnCreate() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  Routine CleanOnNextFrame();

  bool isSetNotificaiton = false;
};

}  // namespace popcove
