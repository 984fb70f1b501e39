// File access and work sharing for the packer. Everything here throws std::runtime_error on failure; main reports it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace popcove::art {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

// Several builds share the cache, so a file appears whole or not at all.
void WriteAtomically(const Path& file, std::string_view content);
void WriteAtomically(const Path& file, const std::function<void(const Path& temporary)>& write);

// A name beside `file` that no other thread or process uses.
Path TemporaryBeside(const Path& file);

// Calls `job` with 0..count-1 on several threads, and rethrows the first failure.
void InParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace popcove::art
