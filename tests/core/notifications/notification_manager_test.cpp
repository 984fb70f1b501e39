/*
 * Follows reminders from configuration rows to scheduled deliveries. Pausing the app turns rows
 * into reminders, returning cancels them, and shutting down hands them to the desktop's scheduler.
 * The fixture launches the global prefab first and then sets the clock to 19:00 on 10 March 2025,
 * the moment against which the rows are planned.
 */
#include "core/notifications/notification_manager.h"

#include <gmock/gmock.h>

#include "core/notifications/notification_cfg.h"
#include "core/scenes/global.h"
#include "engine/app/app.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

class ReminderScheduleTest : public EngineTest {
 protected:
  ReminderScheduleTest() {
    Instantiate(Template("Prefabs/GlobalMaster"));
    RunFrames(2);
    services.clock.Now({2025, 3, 10, 19});
  }
};

TEST_F(ReminderScheduleTest, EachKindOfRowHasItsOwnTime) {
  NotificationMessageCfg::nmlist = {{.groupId = 1, .titleLang = "English=Hi", .messageLang = "English=Come back"},
                                    {.groupId = 2, .bg = "cove", .titleLang = "English=", .messageLang = "English="}};
  // A repeating startTime is minutes after midnight: 1200 is 20:00 today, while 1140 is 19:00, not
  // later than now, and moves to tomorrow. Row 3 repeats row 2's time and comes 1000 seconds from
  // now instead, once. Without isRepeat it is minutes from now: 90 gives 20:30. Rows 1 and 5 are
  // past and row 6 has no message group, so all three are left out.
  Global::lsNotifications = *ParseJson<std::vector<NotificationCfg>>(R"([
      {"id": 1, "groupId": 1, "date": "2025-03-09T18:00:00"},
      {"id": 2, "groupId": 1, "isRepeat": true, "startTime": 1200},
      {"id": 3, "groupId": 1, "isRepeat": true, "startTime": 1200},
      {"id": 4, "groupId": 1, "isRepeat": true, "startTime": 1140},
      {"id": 5, "groupId": 1, "date": "2025-03-10T18:00:00"},
      {"id": 6, "groupId": 9, "startTime": 5},
      {"id": 7, "groupId": 2, "date": "2025-12-24T09:00:00"},
      {"id": 8, "groupId": 1, "startTime": 90}])");
  App::Paused(true);

  std::vector<std::string> plan;
  for (const Reminder& reminder : services.reminders.Scheduled()) {
    plan.push_back(fmt::format("{} {} {}{}", reminder.id, reminder.deliveryTime.Format("MM-dd HH:mm:ss"),
                               reminder.largePicture, reminder.repeatsDaily ? " daily" : ""));
  }
  // A message without a picture gets "_no"; the version after a picture is the current time,
  // 25-03-10 19:00, run together.
  EXPECT_THAT(plan, ElementsAre("2 03-10 20:00:00 _no daily", "3 03-10 19:16:40 _no", "4 03-11 19:00:00 _no daily",
                                "7 12-24 09:00:00 cove?version=2503101900", "8 03-10 20:30:00 _no"));
  EXPECT_EQ(services.reminders.Scheduled().at(0).body, "Come back");
}

TEST_F(ReminderScheduleTest, ReturningCancelsThemAndTheNextAbsenceSchedulesAfresh) {
  // The second round shows that cancelling on return doesn't stop the next pause from scheduling
  // every row again.
  for (int absence = 0; absence < 2; ++absence) {
    EXPECT_EQ(services.StayAway(TimeSpan::Minutes(1)).size(), Global::lsNotifications.size());
    RunFrames();
    EXPECT_TRUE(services.reminders.Scheduled().empty());
  }
}

TEST_F(ReminderScheduleTest, ClosingTheGameHandsThemToTheDesktopWhichTheNextStartTakesThemBackFrom) {
  EXPECT_EQ(services.scheduler.cancels, 1) << "the start";
  services.StayAway(TimeSpan::Minutes(1));
  RunFrames();
  // Still the one cancel from the start: only a start takes reminders back from the desktop.
  EXPECT_EQ(services.scheduler.cancels, 1) << "a resume has nothing of the desktop's to take back";
  App::Shutdown();
  EXPECT_EQ(services.scheduler.handedOver.size(), Global::lsNotifications.size());
}

TEST_F(ReminderScheduleTest, EveryShippedMessageIsReadable) {
  ASSERT_FALSE(NotificationMessageCfg::nmlist.empty());
  for (const NotificationMessageCfg& message : NotificationMessageCfg::nmlist) {
    NotificationCfg row{.titleLang = message.titleLang, .messageLang = message.messageLang};
    // The message's texts are copied into a row because title() and message() are the row's.
    EXPECT_FALSE(row.title().empty() || row.message().empty()) << message.id;
  }
}

}  // namespace
}  // namespace popcove
