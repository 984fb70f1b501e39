/*
 * Runs HTTP requests side by side through one libcurl multi handle, made at the first request that
 * needs it. Send puts a Transfer in the map under a new id; Poll drives them all and hands the
 * response of each that has ended to its completion. Transfers move on only inside Poll, so it has
 * to be called regularly. A refused or aborted request is answered through NextFrame instead.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/text.h"

namespace popcove::platform {
namespace {

// A reply is held in memory, so one that never ends has to be cut off.
constexpr std::size_t kLongestBody = 16 << 20;

// To libcurl a timeout of 0 means none was set, so 0.0004 s, which truncates to 0, becomes 1 ms.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

// A line break would let a header's value add headers of its own.
bool HasSafeHeaders(const HttpRequest& request) {
  return std::ranges::all_of(request.headers, [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
  });
}

}  // namespace

// A transfer detaches itself from the multi handle as it is destroyed, so the transfers have to be
// gone before the session is.
class CurlHttp::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

// One request in flight; destroying it ends the exchange.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, Completion done)
      : completion(std::move(done)), multi_(multi), easy_(curl_easy_init()) {
    SetConnection(request);
    SetContent(request);
    // The handle keeps pointers to error_ and response_, so a Transfer must stay at one address;
    // the map holds it by pointer.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, &response_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_);
    curl_multi_add_handle(multi_, easy_);
  }

  ~Transfer() {
    // The request leaves the multi handle before it is freed, and the header list goes last, since
    // curl uses it without copying it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Uses(const CURL* easy) const { return easy == easy_; }

  HttpResponse TakeResponse(CURLcode result) {
    // If no request bytes were sent, the time ran out before the exchange itself began.
    if (result == CURLE_OPERATION_TIMEDOUT) {
      long bytesSent = 0;
      curl_easy_getinfo(easy_, CURLINFO_REQUEST_SIZE, &bytesSent);
      return {bytesSent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut};
    }
    if (result != CURLE_OK) return {.error = error_[0] ? error_ : curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.state = HttpState::Finished;
    response_.status = static_cast<int>(status);
    return std::move(response_);
  }

  const Completion completion;

 private:
  void SetConnection(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, request.keepAlive ? 0L : 1L);
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) AddHeader(std::string(name).append(": ").append(value));
    if (!request.keepAlive) AddHeader("Connection: close");
    if (request.disableCache) AddHeader("Cache-Control: no-cache");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request.method == HttpMethod::Post) {
      // The size has to be set first, because COPYPOSTFIELDS copies that many bytes; without it
      // the body would end at its first zero byte. A copy is needed since the request is gone once
      // Send returns.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
  }

  void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

  // Only the status line, such as "HTTP/1.1 404 Not Found", is of interest.
  static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* response) {
    std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      // In that example the spaces are at 8 and 12, so the text from 12 on is trimmed to "Not
      // Found". Without a second space the start is clamped to the end of the line, and the
      // message is empty.
      std::size_t afterCode = line.find(' ', line.find(' ') + 1);
      static_cast<HttpResponse*>(response)->statusMessage = Trim(line.substr(std::min(afterCode, size)));
    }
    return size;
  }

  static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    // Taking fewer bytes than offered makes curl end the transfer with an error, so an oversized
    // body is dropped, not cut short.
    if (body.size() + size > kLongestBody) return 0;
    body.append(data, size);
    return size;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  HttpResponse response_;
  char error_[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

Http::RequestId CurlHttp::Send(HttpRequest request, Completion completion) {
  RequestId id = ++lastId_;
  if (HasSafeHeaders(request)) {
    if (!session_) session_ = std::make_unique<Session>();
    transfers_[id] = std::make_unique<Transfer>(session_->multi, request, std::move(completion));
  } else {
    CompleteNextFrame(std::move(completion), {.error = "A header holds a line break"});
  }
  return id;
}

void CurlHttp::Abort(RequestId request) {
  // Taking the entry out of the map ends the exchange; an id that is unknown or already completed
  // does nothing.
  if (auto entry = transfers_.extract(request)) CompleteNextFrame(entry.mapped()->completion, {HttpState::Aborted});
}

void CurlHttp::CompleteNextFrame(Completion completion, HttpResponse response) {
  NextFrame(Unowned([completion = std::move(completion), response = std::move(response)] { completion(response); }));
}

void CurlHttp::Poll() {
  // A transfer is made only after the session, so this also keeps the lines below from using a
  // null session.
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(session_->multi, &count);
  // One at a time, since a completion may abort a request that has also just ended.
  while (const CURLMsg* ended = curl_multi_info_read(session_->multi, &count)) {
    auto isEnded = [ended](const auto& entry) { return entry.second->Uses(ended->easy_handle); };
    // The entry leaves the map before its completion runs, so the completion may send or abort
    // requests, even this one. The transfer itself lives until the end of the loop body, and
    // curl's message has been read by then.
    auto entry = transfers_.extract(std::ranges::find_if(transfers_, isEnded));
    Transfer& transfer = *entry.mapped();
    transfer.completion(transfer.TakeResponse(ended->data.result));
  }
}

}  // namespace popcove::platform
