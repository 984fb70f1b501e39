/*
 * Reads and writes whole files and spreads numbered jobs over threads. A write goes to a temporary
 * name first and is then renamed, so a reader meets the old content or the new.
 */
#include "art_packer/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

namespace popcove::art {

std::string ReadFile(const Path& file) {
  // Turns away folders as well, which a stream may open without complaint.
  if (!is_regular_file(file)) throw std::runtime_error(fmt::format("{} does not exist", file.string()));
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

Path TemporaryBeside(const Path& file) {
  static std::atomic<int> serial;
  // The process id keeps builds apart, the counter keeps threads apart.
  return fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
}

void WriteAtomically(const Path& file, const std::function<void(const Path&)>& write) {
  // A bare file name has an empty parent; absolute gives it a real one.
  create_directories(absolute(file).parent_path());
  const Path temporary = TemporaryBeside(file);
  try {
    write(temporary);
    rename(temporary, file);
  } catch (...) {
    // A failed clean-up must not replace the error being rethrown.
    std::error_code ignored;
    remove(temporary, ignored);
    throw;
  }
}

void WriteAtomically(const Path& file, std::string_view content) {
  WriteAtomically(file, [&](const Path& temporary) {
    std::ofstream out(temporary, std::ios::binary);
    out << content;
    // Closing flushes, so a full disk shows before the rename.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  });
}

void InParallel(size_t count, const std::function<void(size_t)>& job) {
  // Half the cores: the build runs other steps beside this one.
  const size_t threads = std::min<size_t>(count, std::max(2u, std::thread::hardware_concurrency() / 2));
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (size_t i = 0; i < threads; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // Workers draw the next number from one counter, so slow jobs hold up nobody else. A failure
      // ends its own worker; the others carry on.
      for (size_t index = next++; index < count; index = next++) job(index);
    }));
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace popcove::art
