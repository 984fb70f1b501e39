/*
 * Starts the game in the desktop shell, passing on the command line and "start".
 */
#include "platform/shell/desktop.h"

int main(int argc, char** argv) { return popcove::platform::RunOnDesktop(argc, argv, "start"); }
