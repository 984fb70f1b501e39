/*
 * Checks the local versions of analytics, reminders, ads and the store, together with their rule
 * that answers come on a later frame and not from within the call. Listen and the callbacks write
 * what they hear into one list, and HeardLater checks that it is still empty, runs frames and
 * hands it over. Scripted views choose how ads and purchases end, and a scheduler that records its
 * calls stands for the desktop when reminders are handed over at shutdown.
 */
#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "support/engine_test.h"

namespace popcove::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class LocalServicesTest : public EngineTest {
 protected:
  // Records the name each time the event fires and ignores its arguments. Only the pointer to the
  // name is kept, so pass a literal.
  template <class... Args>
  void Listen(Event<Args...>& event, const char* name) {
    event.Add({this, [this, name](Args...) { heard.push_back(name); }});
  }

  // Nothing may be heard before a frame has passed.
  Lines HeardLater() {
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(2);
    // Empties the list on the way out, so the next call starts clean and sees new entries only.
    return std::exchange(heard, {});
  }

  // Turns each event into one line of service, name and properties as JSON, for example "product
  // app_start {}".
  Lines TakeEvents() {
    Lines lines;
    for (const AnalyticsEvent& event : services.TakeEvents()) {
      lines.push_back(event.service + " " + event.name + " " + Json(event.properties).Dump());
    }
    return lines;
  }

  Lines heard;
};

TEST_F(LocalServicesTest, ProductEventsCarrySuperPropertiesAndTimePlayed) {
  auto& product = Port<ProductAnalytics>();
  // The timer for End starts before anything else, so it spans both stretches of play in this
  // test.
  product.TimeEvent("End");
  product.EnableAutoTrack();
  RunSeconds(1.5);
  // Going away closes the session with 1.5 seconds and coming back opens a new one. The hour
  // between counts for no duration.
  services.StayAway(TimeSpan::Hours(1));
  EXPECT_THAT(TakeEvents(),
              ElementsAre("product app_start {}", R"(product app_end {"#duration":1.5})", "product app_start {}"));

  RunSeconds(1);
  product.SetSuperProperties({{"Level", 1}, {"New", true}});
  // The event's own Level 7 wins over the super property 1. The duration is 1.5 + 1 = 2.5 seconds,
  // without the time away.
  product.Track("End", {{"Level", 7}});
  // The first End used up the timer, so this one has no duration, and Level falls back to the
  // super property.
  product.Track("End", {});
  product.UserAdd({{"Gold", 5}});
  // Super properties belong to product events, so this one carries just its own.
  Port<Attribution>().SendEvent("Login", {{"Days", "2"}});
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(product End {"Level":7,"New":true,"#duration":2.5})",
                                        R"(product End {"Level":1,"New":true})", R"(product user_add {"Gold":5})",
                                        R"(attribution Login {"Days":"2"})"));

  Port<AppAnalytics>().CheckReadiness({this, [this](int status) { heard.push_back(std::to_string(status)); }});
  EXPECT_THAT(HeardLater(), ElementsAre("0"));
}

TEST_F(LocalServicesTest, RemindersShowWhenDueWhileAwayAndExpireInFront) {
  LocalReminders& reminders = services.reminders;
  Listen(reminders.onExpired, "expired");
  DateTime start = DateTime::Now();
  reminders.Initialize({.id = "channel"});
  reminders.Schedule({.id = 1, .deliveryTime = start});
  // Both reminders are due at once but a single expiry is heard; the reschedule flag is what sets
  // the two apart.
  reminders.Schedule({.id = 2, .deliveryTime = start, .reschedule = true});
  EXPECT_THAT(HeardLater(), ElementsAre("expired"));

  App::Paused(true);
  reminders.Schedule({.id = 2, .deliveryTime = DateTime::Now().AddSeconds(20)});
  reminders.Schedule({.id = 3, .deliveryTime = start.AddHours(8), .repeatsDaily = true});
  // The result is the time until the next reminder, here the nearer of 20 seconds and 8 hours.
  // Nothing is due yet, so nothing is shown.
  EXPECT_EQ(reminders.ShowDue(), TimeSpan::Seconds(20));
  EXPECT_THAT(services.shownReminders, IsEmpty());

  // In three days the daily reminder falls due three times, after 8, 32 and 56 hours, but it is
  // shown once. The second ShowDue adds nothing, and the next delivery is the first one still
  // ahead, at three days and 8 hours.
  services.clock.Jump(TimeSpan::Days(3));
  reminders.ShowDue();
  reminders.ShowDue();
  EXPECT_THAT(services.shownReminders, ElementsAre(testing::Field(&Reminder::id, 2), testing::Field(&Reminder::id, 3)));
  EXPECT_THAT(reminders.Scheduled(),
              ElementsAre(testing::Field(&Reminder::deliveryTime, start.AddDays(3).AddHours(8))));
  reminders.CancelAll();
  // No value means that nothing is scheduled, as opposed to a wait of zero.
  EXPECT_EQ(reminders.ShowDue(), std::nullopt);
}

TEST_F(LocalServicesTest, AQuitHandsTheRemindersToTheDesktopAndTheNextRunTakesThemBackOnce) {
  LocalReminders& reminders = services.reminders;
  reminders.Initialize({.id = "channel"});
  reminders.CancelAll();
  reminders.CancelAll();
  // Only the first CancelAll of a run reaches the scheduler, to remove what an earlier run handed
  // over.
  EXPECT_EQ(services.scheduler.cancels, 1) << "only what the last run left";

  DateTime now = DateTime::Now();
  reminders.Schedule({.id = 1, .deliveryTime = now});
  // Three hours overdue but repeated daily, so it still has a delivery ahead and is handed over.
  // Reminder 1 is due by the time of the quit and does not repeat, so it is left out.
  reminders.Schedule({.id = 2, .deliveryTime = now.AddHours(-3), .repeatsDaily = true});
  reminders.Schedule({.id = 3, .deliveryTime = now.AddHours(2)});
  App::Shutdown();
  EXPECT_THAT(services.scheduler.handedOver,
              ElementsAre(testing::Field(&Reminder::id, 2), testing::Field(&Reminder::id, 3)));
  // Still 1: the earlier reminders were already taken back in this run, so shutdown does not
  // cancel again.
  EXPECT_EQ(services.scheduler.cancels, 1);
}

TEST_F(LocalServicesTest, ARunThatQuitsBeforeItsFirstCancelWithNothingToHandOverStillTakesBackTheLastRuns) {
  services.reminders.Initialize({.id = "channel"});
  App::Shutdown();
  // No CancelAll came before, so shutdown itself must take the old reminders back, even with
  // nothing new to hand over.
  EXPECT_EQ(services.scheduler.cancels, 1);
}

TEST_F(LocalServicesTest, ARunThatQuitsBeforeItsFirstCancelReplacesTheLastRunsReminders) {
  services.reminders.Initialize({.id = "channel"});
  services.reminders.Schedule({.id = 1, .deliveryTime = DateTime::Now().AddHours(1)});
  App::Shutdown();
  EXPECT_EQ(services.scheduler.cancels, 1);
  // The one cancel removes the old set and the new reminder takes its place, so the two runs never
  // add up.
  EXPECT_THAT(services.scheduler.handedOver, ElementsAre(testing::Field(&Reminder::id, 1)));
}

TEST_F(LocalServicesTest, AdsAnswerAsScriptedOnLaterFrames) {
  Ads& ads = Port<Ads>();
  Listen(ads.onRewarded, "rewarded");
  Listen(ads.onRewardedClosed, "closed");
  Listen(ads.onRewardedShowFailed, "failed");
  Listen(ads.onInterstitialReady, "ready");
  Listen(ads.onInterstitialLoadFailed, "no interstitial");
  Listen(ads.onInterstitialClosed, "closed");
  Listen(ads.onInterstitialShowFailed, "failed");
  ads.Initialize("");

  // For each script, the names expected from showing a video, from loading an interstitial and
  // from showing it. Skip changes only the video, which closes without a reward. None fails at
  // loading already, while Fail loads and then does not show.
  const struct {
    AdScript script;
    Lines video, load, interstitial;
  } cases[] = {{AdScript::Ok, {"rewarded", "closed"}, {"ready"}, {"closed"}},
               {AdScript::Skip, {"closed"}, {"ready"}, {"closed"}},
               {AdScript::None, {"failed"}, {"no interstitial"}, {"failed"}},
               {AdScript::Fail, {"failed"}, {"ready"}, {"failed"}}};
  for (const auto& expected : cases) {
    services.views.ads = expected.script;
    EXPECT_EQ(ads.IsRewardedVideoAvailable(), expected.script != AdScript::None);
    ads.ShowRewardedVideo("AdSpin");
    // The order counts: the reward has to come before the close.
    EXPECT_EQ(HeardLater(), expected.video);
    ads.LoadInterstitial();
    EXPECT_EQ(HeardLater(), expected.load);
    ads.ShowInterstitial();
    EXPECT_EQ(HeardLater(), expected.interstitial);
  }

  // Hiding from within the loaded event must hold, so no banner is up after the frame.
  // DisplayBanner then brings it back in the size it was loaded with, without a second load.
  ads.onBannerLoaded.Add({&ads, &Ads::HideBanner});
  ads.LoadBanner(BannerSize::Smart);
  RunFrames();
  EXPECT_FALSE(services.views.banner);
  ads.DisplayBanner();
  EXPECT_EQ(services.views.banner, BannerSize::Smart);
}

TEST_F(LocalServicesTest, TheStoreSellsOneThingAtATime) {
  Store& store = Port<Store>();
  store.Initialize({{"gold", "Gold", 1.99f}});
  EXPECT_EQ(store.PriceText("gold"), "$1.99");
  auto note = [this](const PurchaseResult& result) {
    heard.push_back(result.success ? result.transactionId : result.error);
  };

  // The id is made of the time and a running number, so two purchases within the same second still
  // differ.
  for (const char* transaction : {"local-20250310120000-1", "local-20250310120000-2"}) {
    EXPECT_TRUE(store.Purchase("gold", {this, note}));
    // Refused while the first is open, and its callback stays silent: just one result is heard.
    EXPECT_FALSE(store.Purchase("gold", {this, note}));
    EXPECT_THAT(HeardLater(), ElementsAre(transaction));
  }
  store.Purchase("moon", {this, note});
  // A product the store does not know is reported through the callback on a later frame, like
  // other results.
  EXPECT_THAT(HeardLater(), ElementsAre("Unknown product"));
  services.views.store = PurchaseOutcome::Cancelled;
  store.Purchase("gold", {this, note});
  EXPECT_THAT(HeardLater(), ElementsAre("The purchase was cancelled"));
}

}  // namespace
}  // namespace popcove::platform
