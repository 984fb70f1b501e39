// A store's local half: fields to the preferences and back.
#include "data/store/assemble_db.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

// The caller names the kind, taken from the field's present value. Must mirror WriteLocalDataOne:
// flags come from the integer store, and lists and maps from JSON text, which gives null when it
// cannot be parsed.
Json ReadPreference(const std::string& key, Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Int:
      return Prefs::GetInt(key);
    case Json::Kind::Float:
      return Prefs::GetFloat(key);
    case Json::Kind::Bool:
      return Prefs::GetInt(key) == 1;
    case Json::Kind::Text:
      return Prefs::GetString(key);
    default:
      return Json::Parse(Prefs::GetString(key)).value_or(Json());
  }
}

}  // namespace

// Takes ownership, destroying any earlier record, and points the new one back at this store.
void IAssembleDB::SetData(std::unique_ptr<DBRecord> record) {
  _data = std::move(record);
  _data->Ass = this;
}

std::string IAssembleDB::FullKey(std::string_view key) const { return fmt::format("{}.{}", sDBName, key); }

void IAssembleDB::Save(const std::string& key, const Json& value) { Add(key, value).Send(); }

void IAssembleDB::SaveForced(const std::string& key, const Json& value) {
  Write(key, value);
  Send(key, value);
}

IAssembleDB& IAssembleDB::Add(const std::string& key, const Json& value) {
  // "items.Gold" gives "items", and a key without a dot gives itself. An unknown name is ignored,
  // so nothing is written or uploaded.
  const std::string name = key.substr(0, key.find('.'));
  const DBField* field = _data->FindField(name);
  if (!field) return *this;

  Log::Info("AssembleDB<T> Add  sfield:{}   key:{}   alias:{}", name, key, FullKey(name));
  // A field has one local key, so a dotted change encodes the whole field again from memory. The
  // record must therefore hold the new value before this is called.
  if (field->Type().kStore != DBStoreType::None) Write(name, name == key ? value : field->Encode());
  if (field->Type().kPut == DBPutType::Remote) AddDataCache(key, value);
  return *this;
}

void IAssembleDB::Write(const std::string& key) {
  if (const DBField* field = _data->FindField(key)) Write(key, field->Encode());
}

void IAssembleDB::WriteLocalDataOne(const std::string& fullKey, const Json& value) {
  if (fullKey.empty()) return;
  // Any kind added here needs its counterpart in ReadPreference, or the value will not read back
  // as it was written.
  switch (value.GetKind()) {
    case Json::Kind::Int:
      return Prefs::SetInt(fullKey, static_cast<int>(value.AsInt()));
    case Json::Kind::Float:
      return Prefs::SetFloat(fullKey, static_cast<float>(value.AsNumber()));
    case Json::Kind::Bool:
      return Prefs::SetInt(fullKey, value.AsBool() ? 1 : 0);
    case Json::Kind::Text:
      return Prefs::SetString(fullKey, value.AsText());
    default:
      return Prefs::SetString(fullKey, value.Dump());
  }
}

void IAssembleDB::ReadValue(const std::string& key) {
  if (DBField* field = _data->FindField(key)) ReadLocalDataOne(*field);
}

void IAssembleDB::ReadLocalDataOne(DBField& field) {
  const std::string key = FullKey(field.Name());
  // A field that was never saved keeps the value it has in memory.
  if (!Prefs::HasKey(key)) return;
  for (const std::string& dropped : field.Decode(ReadPreference(key, field.Encode().GetKind()))) {
    Log::Error("{}: {}", key, dropped);
  }
}

void IAssembleDB::ReadLocalData() {
  for (DBField* field : _data->Fields()) ReadLocalDataOne(*field);
  // The record's own step comes last because it may check what the loop has just read, as User
  // does with its times.
  _data->ReadLocalData();
}

void IAssembleDB::WriteLocalData() {
  for (const DBField* field : _data->Fields()) {
    if (field->Type().kStore != DBStoreType::None) Write(field->Name(), field->Encode());
  }
  _data->WriteLocalData();
}

void IAssembleDB::DelLocalData() {
  for (const DBField* field : _data->Fields()) {
    // Permanent fields keep their keys, so their values return at the next read.
    if (field->Type().kStore != DBStoreType::Permanent) Prefs::DeleteKey(FullKey(field->Name()));
  }
  _data->DelLocalData();
}

}  // namespace popcove
