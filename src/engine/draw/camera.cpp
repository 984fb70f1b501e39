#include "engine/draw/camera.h"

#include "engine/app/screen.h"
#include "engine/base/immortal.h"
#include "engine/draw/canvas.h"

namespace popcove {
namespace {

std::vector<Camera*>& Running() { return Immortal<std::vector<Camera*>>(); }

}  // namespace

Camera* Camera::Main() { return Running().empty() ? nullptr : Running().back(); }

Rect Camera::View() {
  const Camera* camera = Main();
  float height = 2 * (camera ? camera->size_ : kDefaultSize);
  return Rect::Around(camera ? camera->Position() : Vec2{}, {height * Screen::Width() / Screen::Height(), height});
}

Vec2 Camera::ScreenToWorld(Vec2 point) { return View().At({point.x / Screen::Width(), point.y / Screen::Height()}); }

Vec2 Camera::WorldToScreen(Vec2 point) {
  Rect view = View();
  return (point - view.min) * (Screen::Height() / view.Size().y);
}

void Camera::OrthographicSize(float size) {
  size_ = size;
  if (IsRunning()) Canvas::FollowCamera();
}

// A scene is created before any of it is enabled, and what is created after the camera already measures by it.
void Camera::OnCreate() {
  if (Enabled()) Running().push_back(this);
}

void Camera::OnEnable() {
  std::erase(Running(), this);
  Running().push_back(this);
  Canvas::FollowCamera();
}

void Camera::OnDisable() { std::erase(Running(), this); }

}  // namespace popcove
