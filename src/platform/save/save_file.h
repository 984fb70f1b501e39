// One SQLite file of preferences.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/prefs_storage.h"

struct sqlite3;

namespace popcove::platform {

// Tests need not wait for the disk, since nobody cuts their power.
enum class DiskSync { On, Off };

class SaveFile {
 public:
  // An unreadable file may well be sound: it is the disk or the permissions that are at fault.
  enum class Health { Sound, Missing, Damaged, Unreadable };
  struct Contents {
    Health health;
    PrefsStorage::Entries entries;
  };

  SaveFile(std::filesystem::path path, DiskSync sync) : path_(std::move(path)), sync_(sync) {}

  const std::filesystem::path& Path() const { return path_; }

  // Checks the whole file without writing a byte.
  Contents Read() const;
  // The new file appears whole or not at all.
  bool Replace(const PrefsStorage::Entries& entries);
  // Renames whatever there is of the file and its log to a name never used before.
  bool SetAside();

  // One transaction on the existing file.
  bool Commit(const PrefsStorage::Changes& changes);
  void Flush();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  Connection OpenToRead() const;
  Connection OpenToWrite(const std::filesystem::path& file, int flags) const;

  std::filesystem::path path_;
  DiskSync sync_;
  Connection writer_;
};

}  // namespace popcove::platform
