#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace popcove::Resources {

// A text resource by its path without the extension, such as "Json/Configurer" or "Levels/12". Whether a missing one
// is an error is for the caller to say.
std::optional<std::string> Text(std::string_view path);

}  // namespace popcove::Resources
