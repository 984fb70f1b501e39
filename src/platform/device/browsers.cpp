#include "platform/device/browsers.h"

#include <SDL.h>

#include <algorithm>

namespace popcove::platform {
namespace {

// The desktop would just as readily open a local file or start a program.
bool IsWebAddress(std::string_view url) {
  bool hasBlankOrControl = std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; });
  return (url.starts_with("https://") || url.starts_with("http://")) && !hasBlankOrControl;
}

}  // namespace

// SDL passes the address on as one argument; no shell reads it.
bool DesktopBrowser::Open(std::string_view url) {
  return IsWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

bool RecordingBrowser::Open(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  opened.emplace_back(url);
  return true;
}

}  // namespace popcove::platform
