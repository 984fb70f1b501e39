#pragma once

#include "engine/ports/prefs_storage.h"
#include "platform/save/save_file.h"

namespace popcove::platform {

// The preferences in "save.db", with the copy taken at the last good start in "save.backup.db". A damaged file is set
// aside, never overwritten; the copy takes its place and the player is told.
class SqliteStorage final : public PrefsStorage {
 public:
  explicit SqliteStorage(const std::filesystem::path& folder, DiskSync sync = DiskSync::On);

  // Fails the application when a save is there but cannot be read: playing on would write a new game over it.
  Entries Load() override;
  bool Commit(const Changes& changes) override;
  void Flush() override { save_.Flush(); }

 private:
  Entries Recover(SaveFile::Health saveHealth);
  bool CreateSaveIfDue();

  SaveFile save_;
  SaveFile backup_;
  // What a new save file starts with, until the disk has let it be made.
  std::optional<Entries> seed_;
};

}  // namespace popcove::platform
