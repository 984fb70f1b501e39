/*
 * Gets a sprite's page ready over repeated calls of Advance and then calls back once. Requests
 * count themselves on the page, and the last one to go releases it. The queue refers to them
 * weakly, so a request that nobody holds any more ends without calling back.
 */
#include "engine/draw/picture_load.h"

#include "engine/base/immortal.h"
#include "engine/draw/texture.h"
#include "engine/ports/graphics.h"
#include "engine/ports/port.h"

namespace popcove {

struct PictureLoad::Request {
  using Queue = std::vector<std::weak_ptr<Request>>;

  Request(std::string_view key, Callback<Sprite> callback) : sprite(key), done(std::move(callback)) {
    if (sprite) ++sprite.Page()->loads;
  }
  ~Request() {
    if (sprite && --sprite.Page()->loads == 0 && IsPlugged<Graphics>()) Port<Graphics>().Release(*sprite.Page());
  }

  Sprite sprite;
  Callback<Sprite> done;
  bool isDone = false;
};

PictureLoad::PictureLoad(std::string_view key, Callback<Sprite> done)
    : request_(std::make_shared<Request>(key, std::move(done))) {
  Immortal<Request::Queue>().push_back(request_);
}

bool PictureLoad::IsDone() const { return request_ && request_->isDone; }

void PictureLoad::Advance() {
  Request::Queue& running = Immortal<Request::Queue>();
  // The queue is emptied first, so that a callback can start another load, which then waits for
  // the next Advance.
  for (const std::weak_ptr<Request>& entry : std::exchange(running, {})) {
    // Keeps the request alive through its callback, even if that lets go of the load.
    std::shared_ptr<Request> request = entry.lock();
    if (!request) continue;
    request->isDone = !request->sprite || Port<Graphics>().Prepare(request->sprite.Page());
    if (request->isDone) {
      request->done(request->sprite);
    } else {
      running.push_back(entry);
    }
  }
}

}  // namespace popcove
