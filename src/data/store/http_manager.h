#pragma once

#include <string>

#include "engine/ports/http.h"

namespace popcove {

// Makes the sync client's requests, and boils each outcome down to a response or a logged failure.
class HttpManager {
 public:
  // Hears null unless the server answered with success.
  using Completion = Callback<const HttpResponse*>;

  // The caller adds headers and a body before sending it.
  static HttpRequest Request(std::string address, HttpMethod method, bool keepAlive, bool disableCache);
  static HttpRequest Post(std::string address) { return Request(std::move(address), HttpMethod::Post, true, true); }
  static HttpRequest Get(std::string address) { return Request(std::move(address), HttpMethod::Get, false, true); }

  static Http::RequestId Send(HttpRequest request, Completion completion);
};

}  // namespace popcove
