// Things the player has to be told about the machine, such as a restored save or a full disk. They wait here until
// whoever can show them takes them.
#pragma once

#include <optional>
#include <string>

namespace popcove::Notices {

void Post(std::string text);
// The oldest notice not yet taken.
std::optional<std::string> Take();

}  // namespace popcove::Notices
