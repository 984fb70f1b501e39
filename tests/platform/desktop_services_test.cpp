/*
 * Checks the services behind the desktop program: clock, device id, settings, analytics files,
 * reminders and browser. What must last from one run to the next is tested by building the object
 * again and comparing the results. Machine time is handed to the clock by a function, so reboots
 * and clock changes can be played through, while the time zone and the notification service are
 * steered by environment variables.
 */
#include "platform/services/desktop_services.h"

#include <gmock/gmock.h>

#include <ctime>
#include <fstream>

#include "engine/base/text.h"
#include "platform/analytics/analytics_files.h"
#include "platform/reminders/desktop_notification.h"
#include "support/temporary_folder.h"

namespace popcove::platform {
namespace {

TEST(SystemClock, RunTimeIgnoresTheWallClockAndCarriesOnAcrossReboots) {
  MachineTime machine{"first", TimeSpan::Seconds(5000), TimeSpan::Days(20'000)};
  // Each call builds a new clock, as a new run would. The wall time builds on that of the call
  // before, while the time since boot is given outright.
  auto launch = [&](const char* boot, double sinceBoot, double wallChange) {
    machine = {boot, TimeSpan::Seconds(sinceBoot), machine.sinceEpoch + TimeSpan::Seconds(wallChange)};
    return SystemClock([&] { return machine; }).RunTime().WholeSeconds();
  };
  EXPECT_EQ(launch("first", 5000, 0), 5000);
  // Within one boot only the boot counter matters: 5100 - 5000 adds 100, whatever the wall clock
  // did.
  EXPECT_EQ(launch("first", 5100, 999'999), 5100) << "the clock was set forward";
  // After a reboot the boot counter starts over, so the wall clock fills the gap: 5100 + 40'000 =
  // 45'100.
  EXPECT_EQ(launch("second", 30, 40'000), 45'100) << "off for the night";
  EXPECT_EQ(launch("second", 90, 60), 45'160);
  // New boot and an earlier wall time leave nothing to measure by, so run time moves on by a
  // single second and never back.
  EXPECT_EQ(launch("third", 500, -999'999), 45'161) << "the clock was set back";
}

TEST(SystemClock, WallTimeIsLocal) {
  // In this notation a minus sign means east of Greenwich, so local time is 5:30 ahead: 20:00
  // becomes 01:30 on the next day. tzset makes the C library take up the new value.
  setenv("TZ", "EAST-5:30", 1);
  tzset();
  SystemClock clock([] { return MachineTime{.sinceEpoch = DateTime(2025, 3, 10, 20) - DateTime(1970, 1, 1)}; });
  EXPECT_EQ(clock.Now().ToString(), "2025/03/11 01:30:00");
  EXPECT_EQ(clock.UtcOffset(), TimeSpan::Minutes(330));
}

TEST(DesktopServices, TheDeviceIdBelongsToTheDataFolder) {
  TemporaryFolder folder, other;
  std::string id = DesktopServices(folder.Path()).device.uniqueId;
  EXPECT_EQ(DesktopServices(folder.Path()).device.uniqueId, id);
  EXPECT_NE(DesktopServices(other.Path()).device.uniqueId, id);
}

TEST(DesktopServices, SettingsComeFromTheirFileAlone) {
  TemporaryFolder folder;
  // Builds the services anew on each call, so the file is read again.
  auto webHost = [&] { return DesktopServices(folder.Path()).settings.webHost; };
  EXPECT_EQ(webHost(), "");
  std::ofstream(folder.Path() / "settings.json") << R"({"webHost": "https://example.org/"})";
  // The slash at the end is dropped.
  EXPECT_EQ(webHost(), "https://example.org");
  std::ofstream(folder.Path() / "settings.json") << R"({"webHost": "https://example.org", "adsKey": 5})";
  // One value of the wrong type discards the whole file, the valid host included, and the error
  // names the file and the key.
  EXPECT_EQ(webHost(), "");
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::ContainsRegex("settings.json.*adsKey")));
}

TEST(DesktopServices, AnalyticsFilesStayCappedAndKeepTheNewestEvents) {
  TemporaryFolder folder;
  DesktopServices services(folder.Path());
  AnalyticsFiles files{folder.Path() / "analytics", 1000};
  // The line break inside the text must be escaped when written, because each event has to stay on
  // one line.
  for (int i = 0; i < 200; ++i) files({"product", "Shot", {{"n", i}, {"text", "two\nlines"}}});

  // The older file goes first, so the joined lines run from oldest to newest.
  std::string kept = *ReadFile(files.folder / "product.old.jsonl") + *ReadFile(files.folder / "product.jsonl");
  EXPECT_LE(kept.size(), 2 * files.largestFile);
  std::vector<std::string_view> lines = Split(Trim(kept), '\n');
  // The kept lines must be the last ones without a gap: with 30 lines left, they have to run from
  // 170 to 199.
  auto expected = 200 - static_cast<int>(std::ssize(lines));
  for (std::string_view line : lines) EXPECT_EQ(Json::Parse(line).value()["properties"]["n"].AsInt(), expected++);
}

TEST(DesktopServices, AReminderIsSkippedWithoutANotificationService) {
  // No bus listens at this path. That is a normal condition, so the call returns false and logs no
  // error.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  EXPECT_FALSE(ShowDesktopNotification({.title = "Lives are full", .body = "<Come> & play"}, {}));
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST(Browser, OpensWebAddressesOnly) {
  RecordingBrowser browser;
  for (const char* url : {"", "/pp.html", "file:///etc/passwd", "--help", "https://a b", "https://a\nb"}) {
    EXPECT_FALSE(browser.Open(url)) << url;
    // The desktop browser is tried with refused addresses only, so the test opens no real page.
    EXPECT_FALSE(DesktopBrowser().Open(url)) << url;
  }
  EXPECT_TRUE(browser.Open("https://example.org/pp.html"));
}

}  // namespace
}  // namespace popcove::platform
