#pragma once

namespace popcove::platform {

// A whole run in a window, from the command line to the exit status.
int RunOnDesktop(int argc, char** argv, const char* firstScene);

}  // namespace popcove::platform
