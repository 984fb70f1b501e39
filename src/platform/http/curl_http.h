#pragma once

#include <map>
#include <memory>

#include "engine/app/service.h"
#include "engine/ports/http.h"

namespace popcove::platform {

// HTTP through libcurl's multi interface, worked a little every frame. The library is not started before the first
// request.
class CurlHttp final : public Http, private Service {
 public:
  CurlHttp();
  ~CurlHttp() override;

  RequestId Send(HttpRequest request, Completion completion) override;
  void Abort(RequestId request) override;

 private:
  class Session;
  class Transfer;

  void Poll() override;
  void CompleteNextFrame(Completion completion, HttpResponse response);

  std::unique_ptr<Session> session_;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  RequestId lastId_ = 0;
};

}  // namespace popcove::platform
