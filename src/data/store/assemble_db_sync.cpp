// A store's remote half: the upload queue, and merging the server's copy.
#include <fmt/core.h>

#include "data/store/assemble_db.h"
#include "data/store/delay_call_back.h"
#include "data/store/dispatch_servlet.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

constexpr float kBatchDelay = 0.1f;
constexpr float kRetryDelay = 10;

// A dotted key reaches into nested objects. Whatever stands in its way and is no object is replaced by one.
void SetAtPath(Json::Map& members, const std::string& key, const Json& value) {
  // Setting "items.Gold" to 50 in {items: {Bomb: 3}} gives {items: {Bomb: 3, Gold: 50}}.
  const std::size_t dot = key.find('.');
  Json& member = members[key.substr(0, dot)];
  if (dot == std::string::npos) {
    member = value;
    return;
  }
  Json::Map nested = member.AsMap();
  SetAtPath(nested, key.substr(dot + 1), value);
  member = std::move(nested);
}

// The server may know only some entries of a map, such as the one item count that ever changed.
Json Overlay(const Json& initial, const Json& remote) {
  if (remote.IsNull()) return initial;
  // Only two maps are merged, entry by entry: initial {Gold: 300, Bomb: 3} under remote {Gold: 50}
  // gives {Gold: 50, Bomb: 3}. Lists and single values from the server replace the initial ones
  // whole.
  if (!initial.IsMap() || !remote.IsMap()) return remote;
  Json::Map members = initial.AsMap();
  for (const auto& [key, value] : remote.AsMap()) members[key] = Overlay(initial[key], value);
  return members;
}

}  // namespace

void IAssembleDB::InitQueueDispatch(std::string userId) {
  // Must come before the id changes, because it stores the unsent changes under the previous
  // user's key.
  DequeueDisable();  // in case the previous user never logged out
  _sUserId = std::move(userId);
  _queue_dispatch =
      ParseJson<std::vector<DataInfo>>(Prefs::GetString(DispatchQueueStorage())).value_or(std::vector<DataInfo>());
}

std::string IAssembleDB::DispatchQueueStorage() const {
  return fmt::format("DispatchQueueStorage.{}.{}", _sUserId, sDBName);
}

void IAssembleDB::AddDataCache(const std::string& key, const Json& value) {
  // Changes made while logged out are not gathered for upload.
  if (_pDispatch.bLogined) _data_cache[key] = value;
}

void IAssembleDB::Send() {
  // While a batch is under way, changes stay in the cache and OnBatchAnswered picks them up. While
  // a flush is scheduled, they join that one.
  if (_bOpenDequeue || bSending || _data_cache.empty()) return;
  bSending = true;
  DelayCallBack::Start(kBatchDelay, {this, &IAssembleDB::Flush});
}

void IAssembleDB::Send(const std::string& key, const Json& value) {
  AddDataCache(key, value);
  Send();
}

void IAssembleDB::UploadDataAllToRemote() {
  for (const DBField* field : _data->Fields()) {
    if (field->Type().kPut == DBPutType::Remote) AddDataCache(field->Name(), field->Encode());
  }
  Send();
}

void IAssembleDB::Flush() {
  bSending = false;
  // DequeueDisable may have moved the cache into the queue since the flush was scheduled.
  if (_data_cache.empty()) return;
  QueueCache();
  DequeueEanble();
}

void IAssembleDB::QueueCache() {
  if (_data_cache.empty()) return;
  DataMerge(std::exchange(_data_cache, {}));
  StoreQueue();
}

void IAssembleDB::DataMerge(const Json::Map& changes) {
  // The batch in flight is erased whole once it succeeds, so a change merged into it now would be
  // lost. Changes go to the last batch behind it, or to a new one, where a later value replaces an
  // earlier one under the same key.
  const bool lastIsInFlight = _bOpenDequeue && _queue_dispatch.size() == 1;
  if (_queue_dispatch.empty() || lastIsInFlight) _queue_dispatch.emplace_back();
  for (const auto& [key, value] : changes) _queue_dispatch.back().data[key] = value;
}

void IAssembleDB::StoreQueue() const { Prefs::SetString(DispatchQueueStorage(), DumpJson(_queue_dispatch)); }

void IAssembleDB::DequeueEanble() {
  if (!_bOpenDequeue) _Dequeue();
}

void IAssembleDB::DequeueDisable() {
  // Raised before the abort, so that an answer arriving from here on no longer matches and is
  // dropped.
  ++stops_;
  if (_curRequest) Port<Http>().Abort(std::exchange(_curRequest, 0));
  DelayCallBack::Stop(_curCoroutine);
  // Runs while _bOpenDequeue still tells whether the first batch has been sent, so DataMerge
  // leaves that batch as it was.
  QueueCache();
  _bOpenDequeue = false;
}

void IAssembleDB::_Dequeue() {
  // With nothing to send or no login the queue closes, which lets Send schedule a flush again.
  _bOpenDequeue = !_queue_dispatch.empty() && _pDispatch.bLogined;
  if (!_bOpenDequeue) return;
  auto onAnswer = [this, stops = stops_](bool ok) {
    if (stops == stops_) OnBatchAnswered(ok);
  };
  // For a refused address, Post answers false before it returns 0, so the retry is already
  // scheduled by then.
  _curRequest = _pDispatch.Post(sDBName, _queue_dispatch.front(), {this, onAnswer});
}

void IAssembleDB::OnBatchAnswered(bool ok) {
  _curRequest = 0;
  if (!ok) {
    // The failed batch stays first and the queue stays open, so the same changes go again before
    // newer ones. The handle lets DequeueDisable cancel the wait.
    _curCoroutine = DelayCallBack::Start(kRetryDelay, {this, &IAssembleDB::_Dequeue});
    return;
  }
  _queue_dispatch.erase(_queue_dispatch.begin());
  StoreQueue();
  // Cached changes form the next batch only when no stored batch is left. Until then they go on
  // gathering.
  if (_queue_dispatch.empty()) QueueCache();
  _Dequeue();
}

void IAssembleDB::ReadRemoteData(const std::string& recordText) {
  // Taking nonsense for an empty record would put the player back to the start.
  if (!ParseJson<Json::Map>(recordText)) return;

  const Json merged = Json::Parse(GetRemoteDataToString(recordText)).value_or(Json());
  Log::Info("============ReadRemoteData {}", recordText);
  // A fresh record supplies what the server lacks, so a Remote field unknown to it returns to its
  // initial value, not to the one in memory. Other fields are left alone.
  const std::unique_ptr<DBRecord> fresh = Create();
  for (const DBField* initial : fresh->Fields()) {
    if (initial->Type().kPut != DBPutType::Remote) continue;
    _data->FindField(initial->Name())->Decode(Overlay(initial->Encode(), merged[initial->Name()]));
  }
}

std::string IAssembleDB::GetRemoteDataToString(const std::string& recordText) const {
  Json::Map remote = ParseJson<Json::Map>(recordText).value_or(Json::Map());
  // Oldest first, with the cache last, so the newest change wins: a server count of 300, a batch
  // with 250 and a cached 240 give 240.
  for (const DataInfo& batch : _queue_dispatch) {
    for (const auto& [key, value] : batch.data) SetAtPath(remote, key, value);
  }
  for (const auto& [key, value] : _data_cache) SetAtPath(remote, key, value);
  return DumpJson(remote);
}

}  // namespace popcove
