/*
 * Translates between Json and the nlohmann library's ordered value type, so that the library is
 * used only for parsing and writing text. Parse builds the library's tree and copies it with
 * FromNative; Dump copies the other way with ToNative. Both copies are recursive, and library
 * exceptions during parsing end as an empty result.
 */
#include "engine/base/json.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace popcove {
namespace {

using Native = nlohmann::ordered_json;

// Values are walked recursively, so hostile nesting must not get that far.
constexpr int kMaxDepth = 64;

Json FromNative(const Native& native) {
  if (native.is_boolean()) return native.get<bool>();
  // Converting such a number to a signed 64-bit integer would wrap it to a negative one, so it
  // becomes a double and may lose its lowest digits.
  if (native.is_number_unsigned() && native.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    return native.get<double>();
  }
  if (native.is_number_integer()) return native.get<std::int64_t>();
  if (native.is_number()) return native.get<double>();
  if (native.is_string()) return native.get<std::string>();
  if (native.is_array()) {
    Json::List items;
    for (const Native& item : native) items.push_back(FromNative(item));
    return items;
  }
  if (native.is_object()) {
    Json::Map members;
    for (const auto& [key, value] : native.items()) members[key] = FromNative(value);
    return members;
  }
  return {};
}

Native ToNative(const Json& json) {
  Native native;
  switch (json.GetKind()) {
    case Json::Kind::Null:
      break;
    case Json::Kind::Bool:
      return json.AsBool();
    case Json::Kind::Int:
      return json.AsInt();
    case Json::Kind::Float:
      return json.AsNumber();
    case Json::Kind::Text:
      return json.AsText();
    case Json::Kind::List:
      // Set before the loop so that an empty list is written as [] and not as null.
      native = Native::array();
      for (const Json& item : json.AsList()) native.push_back(ToNative(item));
      break;
    case Json::Kind::Map:
      native = Native::object();
      for (const auto& [key, value] : json.AsMap()) native[key] = ToNative(value);
      break;
  }
  return native;
}

// The double that is written like the float: 0.3f becomes 0.3, not 0.30000001192092896.
double Widen(float value) {
  char digits[32];
  double widened = value;
  // to_chars writes the shortest digits that identify the float, and reading those as a double
  // gives the nearest double to that decimal.
  std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
  return widened;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {}
Json::Json(bool value) : Json(Kind::Bool, value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind_(Kind::Float), number_(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(List items) : kind_(Kind::List), items_(std::move(items)) {}
Json::Json(Map members) : kind_(Kind::Map), members_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  try {
    auto limitDepth = [](int depth, Native::parse_event_t, Native&) {
      // The parser calls this while it reads, so throwing here stops the work before FromNative
      // recurses into the tree.
      if (depth > kMaxDepth) throw std::length_error("nested too deeply");
      return true;
    };
    return FromNative(Native::parse(text, limitDepth));
  } catch (const std::exception& failure) {
    std::string_view reason = failure.what();
    // The library opens its messages with a bracketed code that means nothing to the reader.
    if (std::size_t code = reason.find("] "); code != std::string_view::npos) reason.remove_prefix(code + 2);
    // The reason points into the exception's own message, so it must be copied before the handler
    // ends.
    if (error) *error = reason;
    return std::nullopt;
  }
}

// Compact, with non-ASCII characters left as UTF-8. Invalid UTF-8 is replaced rather than thrown
// on, and NaN or infinity is written as null.
std::string Json::Dump() const { return ToNative(*this).dump(-1, ' ', false, Native::error_handler_t::replace); }

const Json& Json::operator[](std::string_view key) const {
  // A missing key yields a reference to this shared null, so lookups can be chained without
  // checking each step.
  static const Json kNull;
  const Json* member = members_.Find(key);
  return member ? *member : kNull;
}

bool Json::operator==(const Json& other) const {
  // An integer and a float are compared by value, so 1 equals 1.0. Values of the same kind go on
  // to the comparison of fields, which keeps large integers exact.
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return AsNumber() == other.AsNumber();
  return kind_ == other.kind_ && integer_ == other.integer_ && number_ == other.number_ && text_ == other.text_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace popcove
