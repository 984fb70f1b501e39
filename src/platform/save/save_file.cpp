#include "platform/save/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <limits>

namespace popcove::platform {
namespace {

namespace fs = std::filesystem;

using Health = SaveFile::Health;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The log then needs no shared-memory file beside it, which could not be made on a full or read-only disk.
constexpr const char* kSoleUser = "PRAGMA locking_mode = EXCLUSIVE";

fs::path LogOf(fs::path file) { return file.concat("-wal"); }

// A file that may not even be looked at counts as there.
bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::status(file, ignored).type() != fs::file_type::not_found;
}

bool Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

fs::path UnusedDamagedName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = fs::path(file).concat(fmt::format(".damaged-{}", number));
    std::error_code ignored;
    if (!fs::exists(name, ignored) && !fs::exists(LogOf(name), ignored)) return name;
  }
}

std::string UriOf(const fs::path& file) {
  std::string uri = "file:";
  for (unsigned char byte : file.string()) uri += fmt::format("%{:02x}", byte);
  return uri;
}

bool Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // how SQLite stores what is not a number
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return TextAt(row, column);
  }
}

Health HealthAfterError(sqlite3* database) {
  // The plain error is that of a file without our table, such as one cut down to nothing.
  int error = sqlite3_errcode(database);
  bool damaged = error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR;
  return damaged ? Health::Damaged : Health::Unreadable;
}

// A transaction that fails is left open, and is undone by closing the connection.
bool WriteTransaction(sqlite3* database, const PrefsStorage::Changes& changes) {
  Statement put = Prepare(database, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)");
  Statement erase = Prepare(database, "DELETE FROM prefs WHERE key = ?1");
  if (!put || !erase || !Execute(database, "BEGIN")) return false;
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = value ? put.get() : erase.get();
    Bind(statement, 1, key);
    if (value) std::visit([statement](const auto& typed) { Bind(statement, 2, typed); }, *value);
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
    sqlite3_reset(statement);
  }
  return Execute(database, "COMMIT");
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::Connection SaveFile::OpenToRead() const {
  // Unless told that the file is immutable, SQLite would make a log where there is none. It takes no locks here,
  // because the data folder's covers it and a read-only file cannot be locked for a sole user.
  std::string uri = UriOf(path_) + (Exists(LogOf(path_)) ? "" : "?immutable=1");
  sqlite3* database = nullptr;
  int result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none");
  Connection connection(database);
  if (result != SQLITE_OK) return nullptr;
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Execute(database, kSoleUser);
  return connection;
}

SaveFile::Connection SaveFile::OpenToWrite(const fs::path& file, int flags) const {
  sqlite3* database = nullptr;
  int result = sqlite3_open_v2(UriOf(file).c_str(), &database, flags | SQLITE_OPEN_URI, nullptr);
  Connection connection(database);
  const char* sync = sync_ == DiskSync::On ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF";
  if (result != SQLITE_OK || !Execute(database, kSoleUser) || !Execute(database, sync)) return nullptr;
  return connection;
}

SaveFile::Contents SaveFile::Read() const {
  if (!Exists(path_)) return {Health::Missing};
  std::error_code ignored;
  // SQLite would delete the log of an empty file.
  if (fs::file_size(path_, ignored) == 0) return {Health::Damaged};
  Connection connection = OpenToRead();
  if (!connection) return {Health::Unreadable};
  sqlite3* database = connection.get();

  Statement check = Prepare(database, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return {HealthAfterError(database)};
  if (TextAt(check.get(), 0) != "ok") return {Health::Damaged};

  Statement rows = Prepare(database, "SELECT key, value FROM prefs");
  if (!rows) return {HealthAfterError(database)};
  Contents contents{Health::Sound};
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    contents.entries.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  return step == SQLITE_DONE ? contents : Contents{HealthAfterError(database)};
}

bool SaveFile::Replace(const PrefsStorage::Entries& entries) {
  writer_.reset();
  fs::path draft = fs::path(path_).concat(".new");
  std::error_code ignored;
  fs::remove(draft, ignored);

  Connection connection = OpenToWrite(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  bool written = connection && Execute(connection.get(), "PRAGMA journal_mode = OFF") &&
                 Execute(connection.get(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
                 WriteTransaction(connection.get(), {entries.begin(), entries.end()}) &&
                 Execute(connection.get(), "PRAGMA journal_mode = WAL");
  connection.reset();
  if (written && Rename(draft, path_)) return true;
  fs::remove(draft, ignored);
  return false;
}

bool SaveFile::SetAside() {
  writer_.reset();
  fs::path aside = UnusedDamagedName(path_);
  auto move = [](const fs::path& from, const fs::path& to) { return !Exists(from) || Rename(from, to); };
  return move(path_, aside) && move(LogOf(path_), LogOf(aside));
}

bool SaveFile::Commit(const PrefsStorage::Changes& changes) {
  if (!writer_) writer_ = OpenToWrite(path_, SQLITE_OPEN_READWRITE);
  if (writer_ && WriteTransaction(writer_.get(), changes)) return true;
  if (writer_) Log::Warning("cannot save to {}: {}", path_.string(), sqlite3_errmsg(writer_.get()));
  // The next try opens the file afresh: one that was read-only would stay so for this connection.
  writer_.reset();
  return false;
}

void SaveFile::Flush() {
  if (writer_) sqlite3_wal_checkpoint(writer_.get(), nullptr);
}

}  // namespace popcove::platform
