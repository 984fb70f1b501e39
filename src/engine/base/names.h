// Names for enumerators, for wherever one is stored, reported or used in a resource path.
//
//   enum class Side { Left, Right };
//   ENUM_NAMES(Side, Left, Right)
//
//   NameOf(Side::Left) == "Left";  ParseEnum<Side>("Right") == Side::Right
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#define ENUM_NAMES(Enum, ...)                                                                  \
  [[maybe_unused]] inline const auto& EnumEntries(Enum) {                                      \
    using enum Enum;                                                                           \
    static const auto entries = ::popcove::MakeEnumEntries<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
    return entries;                                                                            \
  }

namespace popcove {

// Takes the first name off a list such as "a, b, c".
std::string_view PopName(std::string_view& names);

// A class's name without its namespace.
std::string ClassName(const std::type_info& type);
template <class T>
std::string ClassName() {
  return ClassName(typeid(T));
}

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

template <class Enum>
std::vector<EnumEntry<Enum>> MakeEnumEntries(std::string_view names, std::initializer_list<Enum> values) {
  std::vector<EnumEntry<Enum>> entries;
  for (Enum value : values) entries.push_back({value, PopName(names)});
  return entries;
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumEntries(value);
};

// A value without a name is written as its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
  for (const auto& entry : EnumEntries(value)) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& entry : EnumEntries(Enum{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace popcove
