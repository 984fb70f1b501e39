/*
 * Describes this machine from what the system reports and an id that is read from the data folder,
 * or drawn and written there when no usable one is found.
 */
#include "platform/device/desktop_device.h"

#include <sys/utsname.h>

#include <random>

#include "engine/base/text.h"

namespace popcove::platform {
namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr std::size_t kIdDigits = 32;

std::string UniqueId(const DataFolder& folder) {
  std::string id = folder.Read(kIdFile).value_or("");
  // Anything but 32 lowercase hex digits is replaced by a new id, put together from four draws of
  // eight digits each.
  if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

  std::random_device entropy;
  id.clear();
  while (id.size() < kIdDigits) id += fmt::format("{:08x}", entropy());
  folder.Write(kIdFile, id);
  return id;
}

}  // namespace

std::string AppVersion() { return POPCOVE_VERSION; }

Device DescribeDevice(const DataFolder& folder) {
  utsname system{};
  uname(&system);
  std::string product(Trim(ReadFile("/sys/class/dmi/id/product_name").value_or("")));
  return {.uniqueId = UniqueId(folder),
          .model = product.empty() ? system.machine : product,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .appVersion = AppVersion()};
}

}  // namespace popcove::platform
