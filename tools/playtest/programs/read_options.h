#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/options.h"

namespace popcove::playtest {

// Changes the options that the words name. Answers an exit status when the run ends here, having printed the help or
// one line on what is wrong.
std::optional<int> ReadOptions(std::vector<std::string> words, Options& options);

}  // namespace popcove::playtest
