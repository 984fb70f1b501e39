/*
 * Keeps preferences in a main file and a backup that is rewritten after a sound load. When the
 * main file is missing or damaged, Load turns to Recover, which answers from the backup and leaves
 * its entries in seed_. While seed_ is set, Commit first builds a new main file from it, so that
 * changes land on top of the restored entries.
 */
#include "platform/save/sqlite_storage.h"

#include "engine/app/app.h"
#include "engine/app/notices.h"

namespace popcove::platform {
namespace {

using Health = SaveFile::Health;

PrefsStorage::Entries FailToRead(const SaveFile& file) {
  App::Fail("The saved game " + file.Path().string() + " cannot be read. Check the disk and the file's permissions.");
  return {};
}

}  // namespace

SqliteStorage::SqliteStorage(const std::filesystem::path& folder, DiskSync sync)
    : save_(folder / "save.db", sync), backup_(folder / "save.backup.db", sync) {}

PrefsStorage::Entries SqliteStorage::Load() {
  SaveFile::Contents save = save_.Read();
  if (save.health == Health::Unreadable) return FailToRead(save_);
  if (save.health != Health::Sound) return Recover(save.health);
  backup_.Replace(save.entries);
  return std::move(save.entries);
}

PrefsStorage::Entries SqliteStorage::Recover(Health saveHealth) {
  SaveFile::Contents backup = backup_.Read();
  if (backup.health == Health::Unreadable) return FailToRead(backup_);
  // Set on a first launch too, with no entries in it, so the first Commit makes the file.
  seed_ = backup.entries;

  bool firstLaunch = saveHealth == Health::Missing && backup.health == Health::Missing;
  if (firstLaunch) return {};

  if (backup.health == Health::Damaged) backup_.SetAside();
  CreateSaveIfDue();
  Notices::Post(
      fmt::format("Your saved game was {}. {}", saveHealth == Health::Missing ? "missing" : "damaged",
                  backup.health == Health::Sound
                      ? "It has been restored from the last good copy; your latest progress may be lost."
                      : "There was no good copy to restore, so a new game begins. The damaged file has been kept."));
  return std::move(backup.entries);
}

bool SqliteStorage::CreateSaveIfDue() {
  // SetAside goes first because Replace renames its draft over the path. If either fails, seed_
  // stays and the next Commit tries again.
  if (seed_ && save_.SetAside() && save_.Replace(*seed_)) seed_.reset();
  return !seed_;
}

bool SqliteStorage::Commit(const Changes& changes) { return CreateSaveIfDue() && save_.Commit(changes); }

}  // namespace popcove::platform
