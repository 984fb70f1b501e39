// A JSON value that is cheap to include. Objects keep the order of their keys.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace popcove {

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Float, Text, List, Map };
  using List = std::vector<Json>;
  using Map = OrderedMap<std::string, Json>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral T>
  Json(T value) : Json(Kind::Int, static_cast<std::int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(List items);
  Json(Map members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // On failure `error` says what is wrong and on which line.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  // Without blanks or line breaks.
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInt() const { return kind_ == Kind::Int; }
  bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // Each answers false, zero or empty for a value of another kind.
  bool AsBool() const { return IsBool() && integer_ != 0; }
  std::int64_t AsInt() const { return IsInt() ? integer_ : 0; }
  double AsNumber() const { return IsInt() ? static_cast<double>(integer_) : number_; }
  const std::string& AsText() const { return text_; }
  const List& AsList() const { return items_; }
  const Map& AsMap() const { return members_; }
  // Null when there is no such member.
  const Json& operator[](std::string_view key) const;

  // Numbers compare by value, so 1 equals 1.0.
  bool operator==(const Json& other) const;

 private:
  Json(Kind kind, std::int64_t integer);

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double number_ = 0;
  std::string text_;
  List items_;
  Map members_;
};

}  // namespace popcove
