#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/ports/port.h"

namespace popcove {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  OrderedMap<std::string, std::string> headers;
  std::string body;
  bool keepAlive = true;
  bool disableCache = false;
  // In real seconds: for reaching the server, and for the whole exchange.
  double connectTimeout = 20;
  double timeout = 60;
};

enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
  // Finished means that the server answered, with whatever status.
  HttpState state = HttpState::Error;
  int status = 0;
  std::string statusMessage;
  std::string body;
  // What went wrong, in the state Error.
  std::string error;
};

// An HTTP and HTTPS client. Certificates are checked and redirects are not followed.
class Http {
 public:
  // Never 0, which can therefore stand for no request.
  using RequestId = int;
  using Completion = Callback<const HttpResponse&>;

  virtual ~Http() = default;

  // The completion runs exactly once, at the start of a later frame.
  virtual RequestId Send(HttpRequest request, Completion completion) = 0;
  // The request completes as Aborted on the next frame. Does nothing once it has completed.
  virtual void Abort(RequestId request) = 0;
};

}  // namespace popcove
