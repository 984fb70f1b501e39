/*
 * Builds requests for the Http port and reduces each response to a pointer on success or null
 * otherwise. Every outcome is logged before the completion runs, so a caller that hears null need
 * not report the reason again.
 */
#include "data/store/http_manager.h"

#include "engine/base/log.h"

namespace popcove {
namespace {

constexpr int kNotModified = 304;

bool IsSuccess(const HttpResponse& response) {
  // Integer division accepts 200 to 299. A 304 also passes, and since such a reply carries no
  // body, a completion can receive a success with nothing to parse.
  return response.state == HttpState::Finished && (response.status / 100 == 2 || response.status == kNotModified);
}

void LogOutcome(const HttpResponse& response) {
  switch (response.state) {
    case HttpState::Finished:
      if (IsSuccess(response)) return Log::Info("====HTTPMgr.Request finished Successfully");
      return Log::Warning(
          "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
          response.status, response.statusMessage, response.body);
    case HttpState::Error:
      return Log::Error("Request Finished with Error! {}", response.error.empty() ? "No Exception" : response.error);
    case HttpState::Aborted:
      return Log::Warning("Request Aborted!");
    case HttpState::ConnectionTimedOut:
      return Log::Error("Connection Timed Out!");
    case HttpState::TimedOut:
      return Log::Error("Processing the request Timed Out!");
  }
}

}  // namespace

HttpRequest HttpManager::Request(std::string address, HttpMethod method, bool keepAlive, bool disableCache) {
  Log::Info("====HTTPMgr.Request sUrl:{}", address);
  return {.url = std::move(address), .method = method, .keepAlive = keepAlive, .disableCache = disableCache};
}

Http::RequestId HttpManager::Send(HttpRequest request, Completion completion) {
  // The pointer refers to this callback's argument, so a completion that needs the response later
  // must copy it.
  auto onOutcome = [completion = std::move(completion)](const HttpResponse& response) {
    LogOutcome(response);
    completion(IsSuccess(response) ? &response : nullptr);
  };
  return Port<Http>().Send(std::move(request), Unowned(onOutcome));
}

}  // namespace popcove
