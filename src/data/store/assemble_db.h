#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "data/store/data_info.h"
#include "data/store/record.h"
#include "engine/ports/http.h"
#include "engine/scene/routine.h"

namespace popcove {

class IDispatchServlet;

// The store of one record. It writes each change to the preferences at once and, while a player is logged in, gathers
// changes into batches that it uploads one at a time. Keys here are relative to the record: "name", "items.Gold".
class IAssembleDB {
 public:
  IAssembleDB(IDispatchServlet& dispatch, std::string name) : sDBName(std::move(name)), _pDispatch(dispatch) {}
  virtual ~IAssembleDB() = default;

  virtual const std::type_info& GetClsType() const = 0;
  // A new record of this store's type, with its initial values and no store.
  virtual std::unique_ptr<DBRecord> Create() const = 0;
  DBRecord& GetData() const { return *_data; }
  void SetData(std::unique_ptr<DBRecord> record);

  // Saving

  // A dotted key writes the whole field that it starts with, and uploads just the value.
  void Save(const std::string& key, const Json& value);
  // Writes under the key as it is, whatever its field's kinds.
  void SaveForced(const std::string& key, const Json& value);
  // Save without scheduling an upload.
  IAssembleDB& Add(const std::string& key, const Json& value);
  // Local only.
  void Write(const std::string& key);
  void Write(const std::string& key, const Json& value) { WriteLocalDataOne(FullKey(key), value); }
  void ReadValue(const std::string& key);
  // Integers, floats and texts as they are, flags as 1 or 0, and all else as JSON text.
  static void WriteLocalDataOne(const std::string& fullKey, const Json& value);
  // Sets the listed field of that name on any object, when the value fits it without losing anything. An object
  // without such a field, or whose field is of another kind, is left as it is.
  template <class Object, class Value>
  static void SetValue(Object& object, std::string_view fieldName, const Value& value);

  // The whole record

  void InitData() { _data->InitData(); }
  void ReadLocalData();
  void WriteLocalData();
  // Deletes the keys; what is in memory stays.
  void DelLocalData();

  // Uploading

  // Takes up the batches that this user left behind.
  void InitQueueDispatch(std::string userId);
  std::string DispatchQueueStorage() const;
  void AddDataCache(const std::string& key, const Json& value);
  // Turns the cached changes into a batch a moment from now, so that a burst of them travels together.
  void Send();
  void Send(const std::string& key, const Json& value);
  void UploadDataAllToRemote();
  void DequeueEanble();
  // Stops uploading. All that is unsent stays in the user's stored queue.
  void DequeueDisable();

  // Downloading

  // Takes the server's copy of the record into memory.
  void ReadRemoteData(const std::string& recordText);
  // The server's copy with the changes it has not acknowledged laid over it.
  std::string GetRemoteDataToString(const std::string& recordText) const;

  const std::string sDBName;

 private:
  std::string FullKey(std::string_view key) const;
  void ReadLocalDataOne(DBField& field);

  void Flush();
  void QueueCache();
  void DataMerge(const Json::Map& changes);
  void StoreQueue() const;
  void _Dequeue();  // NOLINT(bugprone-reserved-identifier): the name the rest of the game knows
  void OnBatchAnswered(bool ok);

  IDispatchServlet& _pDispatch;
  std::unique_ptr<DBRecord> _data;

  std::string _sUserId;
  Json::Map _data_cache;
  std::vector<DataInfo> _queue_dispatch;
  bool bSending = false;       // a flush is scheduled
  bool _bOpenDequeue = false;  // the first batch is in flight or waiting for its retry
  Http::RequestId _curRequest = 0;
  RoutineHandle _curCoroutine;
  int stops_ = 0;  // tells the answer to an abandoned request from that to the current one
};

template <class Object, class Value>
void IAssembleDB::SetValue(Object& object, std::string_view fieldName, const Value& value) {
  object.VisitFields([&](std::string_view name, auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    // Braces refuse a narrowing, such as 2.5 into a whole number.
    if constexpr (requires { field = Field{value}; }) {
      if (name == fieldName) field = Field{value};
    }
  });
}

template <class T>
class AssembleDB final : public IAssembleDB {
 public:
  AssembleDB(IDispatchServlet& dispatch, std::string name) : IAssembleDB(dispatch, std::move(name)) {
    SetData(Create());
  }

  const std::type_info& GetClsType() const override { return typeid(T); }
  std::unique_ptr<DBRecord> Create() const override { return std::make_unique<T>(); }
  T& D() const { return static_cast<T&>(GetData()); }
};

}  // namespace popcove
