/*
 * Keeps the preferences in a map in memory and passes only the differences to the storage port.
 * Setting or deleting a key changes the map and notes the same key among the unsaved changes,
 * which Save commits as one batch. Load replaces this whole state, so changes not yet saved are
 * lost with it.
 */
#include "engine/save/prefs.h"

#include <utility>

#include "engine/app/app.h"
#include "engine/app/notices.h"
#include "engine/app/time.h"
#include "engine/base/immortal.h"
#include "engine/ports/prefs_storage.h"

namespace popcove::Prefs {
namespace {

constexpr double kRetrySeconds = 5;

struct PrefsState {
  PrefsStorage::Entries entries;
  // Grows over the frames while saving fails, so that the stored state is always that of some whole frame.
  PrefsStorage::Changes unsaved;
  bool flushWanted = false;
  double retryTime = 0;
  bool playerWarned = false;
};

PrefsState& State() { return Immortal<PrefsState>(); }

// The pointer leads into the map, so it is good only until the key is deleted or the entries are
// replaced.
const Value* Find(std::string_view key) {
  auto entry = State().entries.find(key);
  return entry == State().entries.end() ? nullptr : &entry->second;
}

template <class T, class Fallback>
T GetAs(std::string_view key, Fallback fallback) {
  // An absent key gives a null pointer, for which get_if also answers null, so it falls back just
  // as a wrong type does.
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : T(fallback);
}

void Set(std::string_view key, Value value) {
  // Variants of different types are unequal, so replacing the integer 1 by the float 1 still
  // counts as a change.
  if (const Value* known = Find(key); known && *known == value) return;
  State().entries.insert_or_assign(std::string(key), value);
  State().unsaved.insert_or_assign(std::string(key), std::move(value));
}

void WarnPlayerOnce() {
  if (std::exchange(State().playerWarned, true)) return;
  Notices::Post(
      "Your progress cannot be saved right now: the disk may be full or read-only. "
      "You can play on, and the game will keep trying.");
}

void Save() {
  PrefsState& state = State();
  if (App::Failure()) return;
  if (IsPlugged<PrefsStorage>()) {
    PrefsStorage& storage = Port<PrefsStorage>();
    if (!state.unsaved.empty() && !storage.Commit(state.unsaved)) {
      state.retryTime = Time::Now() + kRetrySeconds;
      WarnPlayerOnce();
      // Leaving here keeps the changes and the wanted flush for the next attempt; later writes
      // join the same batch, the newest value for each key.
      return;
    }
    if (state.flushWanted) storage.Flush();
  }
  state.unsaved.clear();
  state.flushWanted = false;
  state.retryTime = 0;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetAs<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetAs<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return GetAs<std::string>(key, fallback); }
bool HasKey(std::string_view key) { return Find(key) != nullptr; }

std::optional<Value> Get(std::string_view key) {
  const Value* value = Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
  std::string name(key);
  // The empty value overwrites a pending write of this key, so a key set and deleted before a save
  // goes out as a deletion.
  if (State().entries.erase(name) > 0) State().unsaved[name].reset();
}

void DeleteAll() {
  // This must come before the clearing, which takes away the keys to be deleted.
  for (const auto& [key, value] : State().entries) State().unsaved[key].reset();
  State().entries.clear();
}

void Flush() { State().flushWanted = true; }

void Load() { State() = {.entries = Port<PrefsStorage>().Load()}; }

void SaveFrame() {
  if (Time::Now() >= State().retryTime) Save();
}

void SaveNow() {
  Flush();
  Save();
}

}  // namespace popcove::Prefs
