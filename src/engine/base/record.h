// JSON to records and back, by field name.
//
//   struct Price {
//     int id = 0;
//     std::vector<int> amounts;
//     JSON_FIELDS(id, amounts)
//   };
//
// Only listed fields are read and written; a trailing underscore is not part of the key. A member that is absent or
// null leaves its field as it was, and unknown members are ignored. A null item of a list is skipped, and a null member
// of a map keeps the value that the map held under its key, if any. A value of the wrong kind fails the whole read,
// unless the read salvages (SalvageJson): then an entry of a list or map that cannot be read is left out by itself.
// Enumerations are numbers as values and names as map keys. Other types join in by specialising JsonCodec.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/names.h"
#include "engine/base/text.h"

#define JSON_FIELDS(...)                                                                                \
  void VisitFields(auto&& visitor_) { ::popcove::VisitEachField(visitor_, #__VA_ARGS__, __VA_ARGS__); } \
  void VisitFields(auto&& visitor_) const { ::popcove::VisitEachField(visitor_, #__VA_ARGS__, __VA_ARGS__); }

namespace popcove {

void VisitEachField(auto& visitor, std::string_view names, auto&... fields) {
  auto nextKey = [&names] {
    std::string_view name = PopName(names);
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
  };
  (visitor(nextKey(), fields), ...);
}

// Why a read failed and where, such as "[3].price: expected a whole number".
class JsonFault {
 public:
  JsonFault() = default;
  // Salvaging, a list or map leaves out each entry that cannot be read and notes why, instead of failing.
  explicit JsonFault(bool salvaging) : salvaging_(salvaging) {}

  // These answer false, so that a reader can return them.
  bool Expected(std::string_view what);
  bool InMember(std::string_view key);
  bool InItem(std::size_t index);

  std::string Message() const;

  bool Salvaging() const { return salvaging_; }
  // Where the read is, while salvaging: the places of the entries around it.
  void Enter(std::string place) { path_.push_back(std::move(place)); }
  void Leave() { path_.pop_back(); }
  // Notes the fault of the entry just read as one left out, such as "left out l3.starCount: expected a whole number",
  // and starts afresh for the next.
  void Drop();
  const std::vector<std::string>& Dropped() const { return dropped_; }

 private:
  std::string place_;
  std::string expected_;
  bool salvaging_ = false;
  std::vector<std::string> path_;
  std::vector<std::string> dropped_;
};

template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
  return JsonCodec<T>::Write(value);
}

template <class T>
bool ReadJson(const Json& json, T& value, JsonFault& fault) {
  return json.IsNull() || JsonCodec<T>::Read(json, value, fault);
}

// All or nothing: on failure `value` is untouched. A list or map is replaced, not added to.
template <class T>
bool FromJson(const Json& json, T& value, std::string* error = nullptr) {
  T result = value;
  JsonFault fault;
  if (!ReadJson(json, result, fault)) {
    if (error) *error = fault.Message();
    return false;
  }
  value = std::move(result);
  return true;
}

// As FromJson, but each entry of a list or map that cannot be read is left out by itself, and said in `dropped`. A
// value that is wrong as a whole still leaves `value` untouched.
template <class T>
bool SalvageJson(const Json& json, T& value, std::vector<std::string>& dropped, std::string* error = nullptr) {
  T result = value;
  JsonFault fault(true);
  if (!ReadJson(json, result, fault)) {
    if (error) *error = fault.Message();
    return false;
  }
  dropped = fault.Dropped();
  value = std::move(result);
  return true;
}

// One entry of a list or map, at `place` (".key" or "[index]"). Salvaging, an entry that cannot be read is noted and
// answered false with the fault cleared, so that the read goes on without it; otherwise the fault stands.
enum class JsonEntry { Kept, Left, Failed };
template <class T>
JsonEntry ReadJsonEntry(const Json& json, T& value, JsonFault& fault, std::string place) {
  if (!fault.Salvaging()) return ReadJson(json, value, fault) ? JsonEntry::Kept : JsonEntry::Failed;
  fault.Enter(std::move(place));
  const bool read = ReadJson(json, value, fault);
  if (!read) fault.Drop();
  fault.Leave();
  return read ? JsonEntry::Kept : JsonEntry::Left;
}

// None for a text that is malformed, of the wrong shape or just "null".
template <class T>
std::optional<T> ParseJson(std::string_view text, std::string* error = nullptr) {
  std::optional<Json> json = Json::Parse(text, error);
  if (json && json->IsNull() && error) *error = "expected a value, not null";
  T value{};
  if (!json || json->IsNull() || !FromJson(*json, value, error)) return std::nullopt;
  return value;
}

template <class T>
std::string DumpJson(const T& value) {
  return ToJson(value).Dump();
}

template <>
struct JsonCodec<Json> {
  static Json Write(const Json& value) { return value; }
  static bool Read(const Json& json, Json& value, JsonFault&);
};

template <>
struct JsonCodec<bool> {
  static Json Write(bool value) { return value; }
  static bool Read(const Json& json, bool& value, JsonFault& fault);
};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& value) { return value; }
  static bool Read(const Json& json, std::string& value, JsonFault& fault);
};

template <std::signed_integral T>
struct JsonCodec<T> {
  static Json Write(T value) { return value; }
  static bool Read(const Json& json, T& value, JsonFault& fault) {
    if (!json.IsInt() || !std::in_range<T>(json.AsInt())) return fault.Expected("a whole number");
    value = static_cast<T>(json.AsInt());
    return true;
  }
};

template <std::floating_point T>
struct JsonCodec<T> {
  static Json Write(T value) { return value; }
  static bool Read(const Json& json, T& value, JsonFault& fault) {
    if (!json.IsNumber() || std::abs(json.AsNumber()) > std::numeric_limits<T>::max())
      return fault.Expected("a number");
    value = static_cast<T>(json.AsNumber());
    return true;
  }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  static Json Write(T value) { return static_cast<int>(value); }
  static bool Read(const Json& json, T& value, JsonFault& fault) {
    if constexpr (NamedEnum<T>) {
      if (std::optional<T> named = ParseEnum<T>(json.AsText())) {
        value = *named;
        return true;
      }
    }
    int number = 0;
    if (!JsonCodec<int>::Read(json, number, fault)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static bool Read(const Json& json, std::optional<T>& value, JsonFault& fault) {
    return ReadJson(json, value.emplace(), fault);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& values) {
    Json::List items;
    for (const T& value : values) items.push_back(ToJson(value));
    return items;
  }
  static bool Read(const Json& json, std::vector<T>& values, JsonFault& fault) {
    if (!json.IsList()) return fault.Expected("a list");
    values.clear();
    const Json::List& items = json.AsList();
    for (std::size_t index = 0; index < items.size(); ++index) {
      // A null would read as a default value, such as a costume 0 that nobody bought.
      if (items[index].IsNull()) continue;
      T value{};
      JsonEntry entry = ReadJsonEntry(items[index], value, fault, "[" + std::to_string(index) + "]");
      if (entry == JsonEntry::Failed) return fault.InItem(index);
      if (entry == JsonEntry::Kept) values.push_back(std::move(value));
    }
    return true;
  }
};

template <class Key, class T>
struct JsonCodec<OrderedMap<Key, T>> {
  static Json Write(const OrderedMap<Key, T>& values) {
    Json::Map members;
    for (const auto& [key, value] : values) members[WriteKey(key)] = ToJson(value);
    return members;
  }
  static bool Read(const Json& json, OrderedMap<Key, T>& values, JsonFault& fault) {
    if (!json.IsMap()) return fault.Expected("an object");
    const OrderedMap<Key, T> before = std::exchange(values, {});
    for (const auto& [text, member] : json.AsMap()) {
      std::optional<Key> key = ReadKey(text);
      if (!key) {
        fault.Expected("a known key");
        if (!fault.Salvaging()) return fault.InMember(text);
        fault.Enter("." + text);
        fault.Drop();
        fault.Leave();
        continue;
      }
      // A null would read as a default value, such as no gold at all.
      if (member.IsNull()) {
        if (const T* kept = before.Find(*key)) values[*key] = *kept;
        continue;
      }
      T value{};
      JsonEntry entry = ReadJsonEntry(member, value, fault, "." + text);
      if (entry == JsonEntry::Failed) return fault.InMember(text);
      if (entry == JsonEntry::Kept) values[*key] = std::move(value);
    }
    return true;
  }

 private:
  static std::string WriteKey(const Key& key) {
    if constexpr (std::same_as<Key, std::string>) {
      return key;
    } else if constexpr (NamedEnum<Key>) {
      return NameOf(key);
    } else {
      return std::to_string(key);
    }
  }
  static std::optional<Key> ReadKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
      return text;
    } else {
      if (std::optional<int> number = ParseInt(text)) return static_cast<Key>(*number);
      if constexpr (NamedEnum<Key>) return ParseEnum<Key>(text);
      return std::nullopt;
    }
  }
};

struct AnyFieldVisitor {
  void operator()(std::string_view, auto&) const {}
};

template <class T>
requires requires(T record) { record.VisitFields(AnyFieldVisitor{}); }
struct JsonCodec<T> {
  static Json Write(const T& record) {
    Json::Map members;
    record.VisitFields([&](std::string_view key, const auto& field) { members[std::string(key)] = ToJson(field); });
    return members;
  }
  static bool Read(const Json& json, T& record, JsonFault& fault) {
    if (!json.IsMap()) return fault.Expected("an object");
    bool ok = true;
    record.VisitFields([&](std::string_view key, auto& field) {
      if (!ok) return;
      // A member that cannot be read fails the record, but what is left out inside a member is said with its place.
      if (fault.Salvaging()) fault.Enter("." + std::string(key));
      if (!ReadJson(json[key], field, fault)) ok = fault.InMember(key);
      if (fault.Salvaging()) fault.Leave();
    });
    return ok;
  }
};

}  // namespace popcove
