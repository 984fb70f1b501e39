/*
 * Runs sox as a child process to add reverb and to convert between samples and sound files. Each
 * call builds its argument list, writes the samples to a temporary file that becomes the child's
 * standard input, waits for the child to end, and reads back what it printed to a second one.
 * Encode and Decode use only one of the two directions, as a named file takes the place of the
 * other.
 */
#include "sox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace popcove::sound {
namespace {

using Arguments = std::vector<std::string>;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file is removed when it is closed, which the pointer's deleter does even if a later step
// throws.
File TemporaryFile() {
  File file(std::tmpfile(), std::fclose);
  if (!file) throw std::runtime_error("cannot create a temporary file");
  return file;
}

// Names the standard input or output as bare samples.
Arguments Raw(int channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), "-"};
}

// Absolute, so that sox cannot take a file's name for an option or a command.
std::string FileArgument(const std::string& path) { return std::filesystem::absolute(path).string(); }

void Spawn(Arguments arguments, std::FILE* input, std::FILE* output) {
  std::vector<char*> argv;
  // These pointers lead into the strings themselves, so the arguments must not change until the
  // child has started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start sox; is it installed?");
  int status = 0;
  // Waiting here means the output is complete on return. A status other than 0 covers both a
  // failing exit code and a death by signal.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("sox failed");
}

// Feeds `samples` to sox and answers the samples it prints.
std::vector<float> RunSox(std::initializer_list<Arguments> groups, const std::vector<float>& samples) {
  // Repeatable and undithered, so that one source always gives the same bytes.
  Arguments arguments = {"sox", "-R", "--no-dither", "-V1"};
  for (const Arguments& group : groups) arguments.insert(arguments.end(), group.begin(), group.end());

  const File input = TemporaryFile();
  const File output = TemporaryFile();
  const bool written =
      samples.empty() || std::fwrite(samples.data(), sizeof(float), samples.size(), input.get()) == samples.size();
  // Seeking does two jobs: it flushes the buffered samples to the file, and it moves the offset
  // that the child shares back to the start. Without it sox would begin reading at the wrong
  // place.
  if (!written || std::fseek(input.get(), 0, SEEK_SET) != 0) throw std::runtime_error("cannot write samples for sox");
  Spawn(arguments, input.get(), output.get());

  std::fseek(output.get(), 0, SEEK_END);
  std::vector<float> printed(std::ftell(output.get()) / sizeof(float));
  std::rewind(output.get());
  if (!printed.empty() && std::fread(printed.data(), sizeof(float), printed.size(), output.get()) != printed.size()) {
    throw std::runtime_error("cannot read samples from sox");
  }
  return printed;
}

}  // namespace

Audio Reverberate(const Audio& dry, double reverberance) {
  const std::string damping = "60", roomScale = "80", preDelayMs = "12", wetDecibels = "-3";
  const std::string stereoDepth = dry.channels == 2 ? "100" : "0";
  const Arguments reverb = {"reverb",   std::to_string(reverberance), damping, roomScale, stereoDepth, preDelayMs,
                            wetDecibels};
  return {dry.channels, RunSox({Raw(dry.channels), Raw(dry.channels), reverb}, dry.samples)};
}

void Encode(const Audio& audio, const std::string& path) {
  const Arguments quality = path.ends_with(".ogg") ? Arguments{"--compression", "6"} : Arguments{"--bits", "16"};
  // The order matters to sox: format options apply to the file that follows them, so the quality
  // stands just before the path. Nothing is printed, so the result is dropped.
  RunSox({Raw(audio.channels), quality, {FileArgument(path)}}, audio.samples);
}

Audio Decode(const std::string& path, int channels) {
  return {channels, RunSox({{FileArgument(path)}, Raw(channels)}, {})};
}

}  // namespace popcove::sound
