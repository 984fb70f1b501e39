/*
 * Runs the real HTTP client against a server on this machine to check how record changes reach a
 * sync address and how a download is laid over local data. Changes are gathered into batches, kept
 * in a stored queue for each user, and leave it once the server accepts them. The server thread
 * lives in real time while the game clock advances by frames, so the tests wait for observed
 * events and not for fixed times. A planned list of replies brings about refusals, errors and
 * silence.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "data/records/db.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "engine/save/prefs.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Reply {
  // The code in the body decides, not the status alone: 1 accepts, while 0 refuses even with
  // status 200.
  std::string body = R"({"code":1})";
  int status = 200;
  bool waitsForRelease = false;
};
const Reply kRefusal{.body = R"({"code":0})"};
const Reply kSilence{.waitsForRelease = true};

// A game server on loopback. It gives the planned replies in turn, and accepts everything after them.
class SyncServer {
 public:
  SyncServer() {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    // One request per connection, so no idle connection is left open to hold up the shutdown.
    server_.Get("/", handler).Post("/", handler).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known as soon as the constructor
    // ends. A failed bind gives no positive port, and the wait below is then skipped.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~SyncServer() {
    // Comes first, because a handler still holding back its reply would keep stop and join from
    // finishing.
    Release();
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
  void Plan(std::deque<Reply> replies) {
    std::scoped_lock lock(mutex_);
    replies_ = std::move(replies);
  }
  void Release() {
    std::scoped_lock lock(mutex_);
    // This stays set: after one release, planned silences are answered at once.
    released_ = true;
    release_.notify_all();
  }
  // Each as its authorisation and its body.
  std::vector<std::string> Requests() {
    std::scoped_lock lock(mutex_);
    return requests_;
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    // Recorded before any waiting, so a test can see that a request has arrived while its reply is
    // still held back.
    requests_.push_back(request.get_header_value("Authorization") + " " + request.body);
    Reply reply;
    if (!replies_.empty()) {
      reply = replies_.front();
      replies_.pop_front();
    }
    // Waiting gives up the mutex, so Requests, Plan and other handlers can go on meanwhile.
    release_.wait(lock, [&] { return !reply.waitsForRelease || released_; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable release_;
  bool released_ = false;
  std::deque<Reply> replies_;
  std::vector<std::string> requests_;
};

// The real client, watched: game time and real time pass at different rates, so the tests wait on these counts.
struct WatchedHttp : Http {
  explicit WatchedHttp(Http& client) : real(client) {}

  RequestId Send(HttpRequest request, Completion completion) override {
    ++sent;
    sentAt.push_back(Time::Now());
    // Replaces the limit set by the caller, so a test can shorten or lengthen it between attempts.
    request.timeout = timeout;
    auto count = [this, completion](const HttpResponse& response) {
      // Counted before the result is passed on, as the receiver may send the next request from
      // within this call.
      ++completed;
      completedAt.push_back(Time::Now());
      completion(response);
    };
    return real.Send(std::move(request), {this, count});
  }
  void Abort(RequestId request) override { real.Abort(request); }

  Http& real;
  double timeout = 60;
  int sent = 0;
  int completed = 0;
  // In game time.
  std::vector<double> sentAt;
  std::vector<double> completedAt;
};

class SyncTest : public EngineTest {
 protected:
  static constexpr const char* kQueue = "DispatchQueueStorage.ann.User";

  SyncTest() {
    // Must come before anything is sent, so that no request gets past the counters.
    Plug<Http>(&http);
    services.settings.syncAddress = server.Url();
    DB::Init();
  }
  // Puts the real client back while the watched one still exists; the member is destroyed right
  // after this body.
  ~SyncTest() override { Plug<Http>(&services.http); }

  void RunUntil(auto condition) {
    // Real time bounds the wait. A failed assertion returns from this function only, so the
    // calling test carries on after it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      RunFrames();
      // Gives the server thread time to work, since frames alone would rush the game clock ahead
      // of the reply.
      std::this_thread::sleep_for(1ms);
    }
  }
  void AwaitAnswers(int count) {
    RunUntil([&] { return http.completed >= count; });
  }
  void AwaitArrival() {
    RunUntil([&] { return !server.Requests().empty(); });
  }

  SyncServer server;
  WatchedHttp http{services.http};
  DataManager& manager = DataManager::I();
};

TEST_F(SyncTest, NothingIsSentOrKeptForSendingWhileLoggedOut) {
  manager.LoadData();
  DB::User_->Name("Ann");
  RunSeconds(1);
  manager.Logined("secret", "ann");
  manager.DequeueEanble();
  // The name was changed while logged out, so even starting the queue after the login finds
  // nothing to send.
  RunSeconds(1);
  EXPECT_EQ(http.sent, 0);
}

TEST_F(SyncTest, ABurstTravelsAsOneBatchAndLaterChangesFollowByThemselves) {
  server.Plan({kSilence});
  manager.Logined("secret", "ann");
  DB::User_->Name("A");
  DB::User_->Name("Ann");
  DB::User_->changeItem(MyItemType::Gold, 10);
  DB::User_->NewHeads.Add(402);
  AwaitArrival();
  // The later name replaces the earlier one and 300 + 10 gives 310. The new head is missing
  // because that list stays on the device. The batch remains stored until it has been accepted.
  EXPECT_EQ(Prefs::GetString(kQueue), R"([{"code":0,"msg":null,"data":{"name":"Ann","items.Gold":310}}])");

  // The first batch is already on its way, so this change must form a second one and not alter the
  // first.
  DB::User_->Head(402);
  server.Release();
  AwaitAnswers(2);
  EXPECT_THAT(server.Requests(), ElementsAre(R"(Bearer secret {"User.name":"Ann","User.items.Gold":310})",
                                             R"(Bearer secret {"User.head":402})"));
  EXPECT_EQ(Prefs::GetString(kQueue), "[]");
}

TEST_F(SyncTest, AFailedBatchIsRetriedEveryTenSecondsAndTheTokenIsNeverLogged) {
  Log::Force();
  internal::CaptureStderr();
  // Four ways to fail: a refusal, an error status, a body that is not JSON, and JSON that is no
  // object. The fifth attempt meets the default reply and succeeds.
  server.Plan({kRefusal, {.status = 500}, {.body = "<html>"}, {.body = "null"}});
  manager.Logined("secret", "ann");
  DB::User_->Name("Ann");
  AwaitAnswers(5);
  // Protects the loop below, which reads sentAt up to index 4.
  ASSERT_EQ(http.sent, 5);
  // A reply can come at any frame, so the wait is measured from it.
  for (int retry = 1; retry <= 4; ++retry) {
    EXPECT_NEAR(http.sentAt[retry] - http.completedAt[retry - 1], 10, 0.05) << retry;
  }
  EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("Status Code: 500"), Not(HasSubstr("secret"))));
  EXPECT_THAT(server.Requests(), Each(R"(Bearer secret {"User.name":"Ann"})"));
  EXPECT_EQ(Prefs::GetString(kQueue), "[]");
}

TEST_F(SyncTest, AReplyThatNeverComesTimesOutAndIsRetried) {
  server.Plan({kSilence});
  http.timeout = 0.2;
  manager.Logined("secret", "ann");
  DB::User_->Name("Ann");
  AwaitAnswers(1);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Timed Out!")));

  // Restored before the retry goes out ten game seconds later, so that one has time to be
  // answered.
  http.timeout = 60;
  server.Release();
  RunUntil([] { return Prefs::GetString(kQueue) == "[]"; });
}

// Whether the first batch is waiting for its retry or is still in flight.
class LogoutTest : public SyncTest, public WithParamInterface<bool> {};

TEST_P(LogoutTest, UnsentChangesStayWithTheUserWhoMadeThem) {
  const bool inFlight = GetParam();
  server.Plan({inFlight ? kSilence : kRefusal});
  manager.Logined("first", "ann");
  DB::User_->Name("Ann");
  inFlight ? AwaitArrival() : AwaitAnswers(1);
  // The first batch is not settled yet, so this change waits behind it as a batch of its own.
  DB::User_->Head(402);
  manager.Logout();

  manager.Logined("second", "bob");
  DB::User_->Cloth(202);
  AwaitAnswers(2);
  // Longer than the ten seconds between retries, so a leftover retry for ann would show up here,
  // under the token of bob.
  RunSeconds(11);
  manager.Logout();

  manager.Logined("third", "ann");
  // Nothing is changed in this session, so both batches can only come from the stored queue. They
  // go out in their first order, unmerged, with the new token.
  manager.DequeueEanble();
  AwaitAnswers(4);
  EXPECT_THAT(server.Requests(),
              ElementsAre(R"(Bearer first {"User.name":"Ann"})", R"(Bearer second {"User.cloth":202})",
                          R"(Bearer third {"User.name":"Ann"})", R"(Bearer third {"User.head":402})"));
}

INSTANTIATE_TEST_SUITE_P(, LogoutTest, Bool());

TEST_F(SyncTest, LoadingLaysUnacknowledgedChangesOverTheServersCopy) {
  // Two batches left from an earlier run. Both are laid over the download in order, so 310 has the
  // last word, and both are still sent afterwards.
  Prefs::SetString(kQueue, R"([{"data":{"items.Gold":305}},{"data":{"items.Gold":310}}])");
  Prefs::SetInt("User.cloth", 205);
  Prefs::SetString("User.newHeads", "[402]");
  Prefs::SetInt("Other.maxLevel", 9);
  // The copy from the server mixes good and bad parts: a name, items of the wrong type, an Other
  // that is no record, and a readable level.
  server.Plan({{.body = R"({"code":1,"data":{"User":{"name":"Ann","items":"junk","newHeads":[]},"Other":7,
                                             "Level":{"levelInfoData":{"l3":{"starCount":2}}}}})"}});
  manager.Logined("secret", "ann");
  manager.LoadData();
  AwaitAnswers(3);

  EXPECT_EQ(DB::User_->Name(), "Ann");
  EXPECT_EQ(DB::User_->getItem(MyItemType::Gold), 310);
  // The items could not be read, so the initial 5 lives apply, and the queued gold is laid over
  // initial counts.
  EXPECT_EQ(DB::User_->getItem(MyItemType::Energy), 5);
  EXPECT_EQ(DB::User_->Cloth(), 201) << "the server has none";
  EXPECT_THAT(DB::User_->NewHeads(), ElementsAre(402)) << "kept on this device only";
  EXPECT_EQ(DB::Other_->MaxLevel(), 9) << "the server's copy is no record";
  EXPECT_EQ(DB::Level_->GetLevelInfo(3)->starCount, 2);
  // The download comes first and has an empty body, then the two batches follow in order.
  EXPECT_THAT(server.Requests(), ElementsAre("Bearer secret ", EndsWith(":305}"), EndsWith(":310}")));
}

// A plain address would carry the token in the clear: nothing is sent over it, neither changes nor a load, and the log
// says why once. Over https, or within this machine, the token goes.
TEST_F(SyncTest, APlainAddressGetsNoToken) {
  services.settings.syncAddress = "http://sync.popcove.example/";
  manager.Logined("secret", "ann");
  DB::User_->Name("Ann");
  Prefs::SetInt("Other.maxLevel", 4);
  bool loaded = false;
  manager.LoadData({this, [&loaded] { loaded = true; }});
  // Spans two retry intervals, so a message repeated at each attempt would be caught by the single
  // expected one.
  RunSeconds(25);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(DB::Other_->MaxLevel(), 4);
  EXPECT_EQ(http.sent, 0);
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre("Sync address http://sync.popcove.example/ is not https: the player's token is not sent over "
                          "it"));
  EXPECT_EQ(Prefs::GetString(kQueue), R"([{"code":0,"msg":null,"data":{"name":"Ann"}}])") << "kept for a safe address";

  // The kept batch goes out to the new address without any further change.
  manager.SetUrl(server.Url());
  AwaitAnswers(1);
  EXPECT_THAT(server.Requests(), ElementsAre(R"(Bearer secret {"User.name":"Ann"})"));
}

// An address that only begins like this machine names another host: a name under "127.", or this machine given as
// the user before an "@". The token goes over none of them.
TEST_F(SyncTest, APlainAddressThatOnlyLooksLocalGetsNoToken) {
  manager.Logined("secret", "ann");
  // Whatever stands before an @ is user and password, so in the third entry 80 is a password and
  // not a port.
  for (const char* address :
       {"http://127.evil.example/", "http://127.0.0.1@evil.example/", "http://127.0.0.1:80@evil.example/",
        "http://localhost:x@evil.example/", "http://[::1]@evil.example/", "http://127.0.0.1.evil.example:8080/"}) {
    services.settings.syncAddress = address;
    manager.LoadData();
    RunSeconds(1);
    EXPECT_EQ(http.sent, 0) << address;
    // One message per address: having logged it for one does not silence it for the next.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("is not https"))) << address;
  }
}

TEST_F(SyncTest, AFailedDownloadLoadsWhatIsOnTheDevice) {
  // In turn: a refusal, an error status, broken JSON, and data that is a list where an object
  // belongs.
  server.Plan({kRefusal, {.status = 503}, {.body = "{"}, {.body = R"({"code":1,"data":[]})"}});
  manager.Logined("secret", "ann");
  for (int level = 2; level <= 5; ++level) {
    // A different level each round shows that the value was read again and is not left from the
    // round before.
    Prefs::SetInt("Other.maxLevel", level);
    bool loaded = false;
    manager.LoadData({this, [&loaded] { loaded = true; }});
    // The callback writes to a local variable of this round, so the round must not end before it
    // has run.
    RunUntil([&] { return loaded; });
    EXPECT_EQ(DB::Other_->MaxLevel(), level);
  }
}

}  // namespace
}  // namespace popcove
