/*
 * Starts a program as a child process and polls it until it exits or its time is up. RunProgram
 * takes its first word as the path of the executable and does not search the PATH; FindProgram
 * does that search and yields a path that fits there.
 */
#include "platform/device/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/text.h"

extern char** environ;

namespace popcove::platform {
namespace {

constexpr auto kPollGap = std::chrono::milliseconds(2);

// Waits for the child, killing it once the timeout has passed.
ProgramEnd AwaitExit(pid_t child, TimeSpan timeout) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout.TotalMilliseconds());
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // A killed child still has to be waited for, or it would stay behind as a zombie.
      waitpid(child, &status, 0);
      return ProgramEnd::TimedOut;
    }
    std::this_thread::sleep_for(kPollGap);
  }
  // Without the child's status, as where another reaped it, nothing says it ended well.
  if (ended != child) return ProgramEnd::Failed;
  // A child ended by a signal has no exit code and counts as failed, as does any code but 0.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ProgramEnd::Succeeded : ProgramEnd::Failed;
}

}  // namespace

ProgramEnd RunProgram(const std::vector<std::string>& argv, TimeSpan timeout) {
  if (argv.empty()) return ProgramEnd::Failed;
  std::vector<char*> words;
  words.reserve(argv.size() + 1);
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  // The argument array has to end in a null pointer; the other pointers borrow from argv, which
  // outlives the spawn.
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t child = 0;
  int failed = posix_spawn(&child, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return ProgramEnd::Failed;
  return AwaitExit(child, timeout);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  for (std::string_view folder : Split(path, ':')) {
    // By convention an empty entry means the current folder, which is not searched here.
    if (folder.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace popcove::platform
