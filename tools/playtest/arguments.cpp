/*
 * Takes a command's arguments apart from the left. The readers share one view, text_, which
 * shrinks as they consume it and stays trimmed after each word, so the order of calls decides what
 * each one gets. The view owns nothing: the text given to the constructor must outlive it.
 */
#include "playtest/arguments.h"

#include <charconv>
#include <cmath>

#include "engine/base/text.h"

namespace popcove::playtest {

Arguments::Arguments(std::string_view text) : text_(Trim(text)) {}

// From "big door" 3 with the quotes as shown, this takes big door and leaves 3. An opening quote
// that is never closed gives none and consumes nothing.
std::optional<std::string> Arguments::Word() {
  if (AtEnd()) return std::nullopt;
  bool isQuoted = text_.front() == '"';
  std::size_t end = isQuoted ? text_.find('"', 1) : std::min(text_.find_first_of(" \t"), text_.size());
  if (end == std::string_view::npos) return std::nullopt;
  std::string word(isQuoted ? text_.substr(1, end - 1) : text_.substr(0, end));
  text_ = Trim(text_.substr(isQuoted ? end + 1 : end));
  return word;
}

std::optional<double> Arguments::Number() {
  std::string word = Word().value_or("");
  const char* end = word.data() + word.size();
  double number = 0;
  auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be the number, so 12px is refused. from_chars also accepts inf and nan,
  // hence the test for a finite value. The word is used up either way.
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Json> Arguments::RestAsJson() { return Json::Parse(Rest()); }

std::string Arguments::RestAsText() {
  std::string_view rest = Rest();
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  bool isQuoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
  return std::string(isQuoted ? rest.substr(1, rest.size() - 2) : rest);
}

std::string_view Arguments::Rest() { return std::exchange(text_, {}); }

std::string_view WithoutComment(std::string_view line) {
  line = Trim(line);
  if (line.starts_with('#')) return {};
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (inQuotes && line[i] == '\\') {
      // Skips the escaped character, so that \" inside quotes does not end them.
      ++i;
    } else if (line[i] == '"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && line.substr(i).starts_with(" # ")) {
      return Trim(line.substr(0, i));
    }
  }
  return line;
}

}  // namespace popcove::playtest
