// Player records: groups of fields that are each saved under a key of their own the moment they change.
//
//   class Garden : public DBRecord {
//    public:
//     Garden() { InitData(); }
//     void InitData() override { Water.Value() = 3; Seeds.Get().clear(); }
//
//     DBValue<int> Water{this, "water"};      garden.Water() reads it; garden.Water(2) saves it as "Garden.water"
//     DBList<int> Seeds{this, "seeds"};       garden.Seeds.Add(7) saves the whole list
//   };
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

namespace popcove {

class DBField;
class IAssembleDB;

enum class DBStoreType {
  None,  // has no key of its own: the record stores it in parts
  Save,
  Permanent,  // survives the deletion of the record
};

// Whether changes also go to the server.
enum class DBPutType { Local, Remote };

struct DBValueType {
  DBStoreType kStore = DBStoreType::Save;
  DBPutType kPut = DBPutType::Remote;
};

class DBRecord {
 public:
  DBRecord() = default;
  DBRecord(const DBRecord&) = delete;
  DBRecord& operator=(const DBRecord&) = delete;
  virtual ~DBRecord() = default;

  // Gives every field its initial value and saves none of them.
  virtual void InitData() = 0;

  // The store calls these after its own work of the same name.
  virtual void ReadLocalData() {}
  virtual void WriteLocalData() {}
  virtual void DelLocalData() {}

  // In the order of their declaration.
  const std::vector<DBField*>& Fields() const { return fields_; }
  DBField* FindField(std::string_view name) const;

  // The record's store; a record without one saves nothing.
  IAssembleDB* Ass = nullptr;

 private:
  friend class DBField;

  std::vector<DBField*> fields_;
};

// A stored field as the store sees it.
class DBField {
 public:
  DBField(DBRecord* record, const char* name, DBValueType type = {});
  DBField(const DBField&) = delete;
  DBField& operator=(const DBField&) = delete;

  const char* Name() const { return name_; }
  DBValueType Type() const { return type_; }

  virtual Json Encode() const = 0;
  // Does not save. Null, or a value of the wrong shape, leaves the field as it is. An entry of a list or map that
  // cannot be read is left out by itself, and said in the answer, so that one damaged entry does not cost all the
  // others.
  virtual std::vector<std::string> Decode(const Json& json) = 0;

  void Save() const;
  // For a map: saves all of it here, but sends only this entry to the server.
  void SavePart(std::string_view key, const Json& value) const;

 protected:
  ~DBField() = default;

 private:
  DBRecord& record_;
  const char* name_;
  DBValueType type_;
};

template <class T>
class DBValue : public DBField {
 public:
  using DBField::DBField;

  const T& operator()() const { return value_; }
  void operator()(T value) {
    value_ = std::move(value);
    Save();
  }

  // For changes that are not to be saved yet.
  T& Value() { return value_; }

  Json Encode() const override { return ToJson(value_); }
  std::vector<std::string> Decode(const Json& json) override {
    std::vector<std::string> dropped;
    SalvageJson(json, value_, dropped);
    return dropped;
  }

 private:
  T value_{};
};

// A list field that saves itself after each change, unless told not to. Indices must be within the list.
template <class T>
class DBList : public DBValue<std::vector<T>> {
 public:
  using DBValue<std::vector<T>>::DBValue;

  std::vector<T>& Get() { return this->Value(); }
  const std::vector<T>& Get() const { return (*this)(); }
  int Count() const { return static_cast<int>(Get().size()); }
  const T& Item(int index) const { return Get()[index]; }
  bool Contains(const T& value) const { return std::find(Get().begin(), Get().end(), value) != Get().end(); }
  std::string ToString() const { return DumpJson(Get()); }

  void Set(std::vector<T> list, bool bsave = true) {
    Get() = std::move(list);
    SaveIf(bsave);
  }
  void Item(int index, T value) {
    Get()[index] = std::move(value);
    this->Save();
  }
  void Add(T value, bool bsave = true) {
    Get().push_back(std::move(value));
    SaveIf(bsave);
  }
  // Removes the first equal element.
  void Remove(const T& value, bool bsave = true) {
    auto found = std::find(Get().begin(), Get().end(), value);
    if (found != Get().end()) Get().erase(found);
    SaveIf(bsave);
  }
  void RemoveAt(int index, bool bsave = true) { RemoveRange(index, 1, bsave); }
  void RemoveRange(int index, int count, bool bsave = true) {
    Get().erase(Get().begin() + index, Get().begin() + index + count);
    SaveIf(bsave);
  }
  void Clear(bool bsave = true) { Set({}, bsave); }

 private:
  void SaveIf(bool bsave) const {
    if (bsave) this->Save();
  }
};

}  // namespace popcove
