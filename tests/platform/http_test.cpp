/*
 * Runs the real HTTP client against servers on the loopback address and checks answers, timeouts,
 * aborts and refusals. The servers work on threads of their own, while responses reach the test
 * only when it runs frames. Fetch therefore sends a request and keeps running frames until
 * something arrives. Teardown order matters, since a handler may still be blocked when a test
 * ends.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <thread>

#include "support/engine_test.h"

namespace popcove::platform {
namespace {

using namespace std::chrono_literals;

// Serves on a free loopback port for as long as it lives.
class Listener {
 public:
  // The members are initialised in the order they are declared, so the port is bound before the
  // thread starts to listen. The loop returns only once the server is running.
  explicit Listener(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  // Stopping makes the thread's listen call return. The thread member joins when it is destroyed
  // just after, and would wait for good otherwise.
  ~Listener() { server_.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    // Keeps requests to the loopback address away from a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    // One request per connection, so no connection is left open for another.
    server.set_keep_alive_max_count(1);
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Authorization") + "|" + request.body, "text/plain");
    });
    // Holds the request without an answer until the fixture is torn down.
    server.Get("/silent", [this](const httplib::Request&, httplib::Response&) { testOver.wait(); });
    // The server starts only after its routes are in place.
    listener.emplace(server);
  }
  // This body runs before the members are destroyed, so a blocked handler is released first and
  // the listener can then stop and join its thread.
  ~HttpTest() override { testOver.count_down(); }

  Http::RequestId Send(HttpRequest request) {
    auto keep = [this](const HttpResponse& response) { responses.push_back(response); };
    return Port<Http>().Send(std::move(request), {this, keep});
  }

  // Returns the first response to arrive after the call, so another open request must not be able
  // to answer sooner. The check after Send makes sure that no response is delivered from within
  // Send itself.
  HttpResponse Fetch(HttpRequest request) {
    responses.clear();
    Send(std::move(request));
    EXPECT_TRUE(responses.empty());
    while (responses.empty()) {
      std::this_thread::sleep_for(1ms);
      RunFrames();
    }
    return responses.front();
  }

  // Declared first and so destroyed last, after the server whose handler waits on it.
  std::latch testOver{1};
  httplib::Server server;
  std::optional<Listener> listener;
  std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, CarriesHeadersBodiesAndStatuses) {
  // The length is given because the text would otherwise end at the zero byte; the echo shows that
  // all three bytes travel.
  const std::string body("a\0b", 3);
  HttpResponse echo = Fetch({listener->Url("/echo"), HttpMethod::Post, {{"Authorization", "Bearer t"}}, body});
  EXPECT_EQ(echo.state, HttpState::Finished);
  EXPECT_EQ(echo.status, 200);
  EXPECT_EQ(echo.body, "Bearer t|" + body);

  HttpResponse missing = Fetch({.url = listener->Url("/missing"), .keepAlive = false});
  // A 404 is still a finished request: the state says that an answer came, the status what it was.
  EXPECT_EQ(missing.state, HttpState::Finished);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.statusMessage, "Not Found");
}

TEST_F(HttpTest, ARequestThatIsNeverAnsweredTimesOutOrIsAborted) {
  // Stays open while the second request to the same path runs into its own half second limit.
  Http::RequestId request = Send({listener->Url("/silent")});
  EXPECT_EQ(Fetch({.url = listener->Url("/silent"), .timeout = 0.5}).state, HttpState::TimedOut);

  responses.clear();
  Port<Http>().Abort(request);
  // Aborting twice must be harmless: exactly one Aborted response may arrive.
  Port<Http>().Abort(request);
  RunFrames(3);
  EXPECT_THAT(responses, testing::ElementsAre(testing::Field(&HttpResponse::state, HttpState::Aborted)));
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
  // An empty address, a scheme other than the web's, and a header value whose line break would
  // start a second header. Each must end in an error with a text, delivered like any other
  // response.
  const HttpRequest requests[] = {
      {""}, {"file:///etc/passwd"}, {listener->Url("/echo"), HttpMethod::Post, {{"Authorization", "t\r\nX-Admin: 1"}}}};
  for (const HttpRequest& request : requests) {
    HttpResponse response = Fetch(request);
    EXPECT_EQ(response.state, HttpState::Error) << request.url;
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from now for an hour and issued to the host that is called, so neither its dates nor its
  // name give cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Naming the subject as issuer and signing with its own key makes the certificate self-signed.
  // The signature covers the fields set before it, so it comes last.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  Listener secure(impostor);

  HttpResponse response = Fetch({secure.Url("/", "https")});
  EXPECT_EQ(response.state, HttpState::Error);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace popcove::platform
