/*
 * Turns a script file into a flat list of commands and gives checked access to their words and
 * options. Included files are spliced in where they are named, and empty lines are dropped. A line
 * is split once, when it is built, but its numbers and pitches are read only when asked for. The
 * Take methods remove an option as they read it, so RejectLeftoverOptions must come after them.
 */
#include "script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "audio.h"

namespace popcove::sound {
namespace {

constexpr double kConcertA = 440;
constexpr int kConcertOctave = 4;
constexpr int kMaxIncludeDepth = 8;

void AppendScript(const std::filesystem::path& path, int depth, std::vector<Line>& lines) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    Line line(path.string() + ":" + std::to_string(number), text);
    if (line.Empty()) continue;
    if (line.Command() == "include") {
      // The first file has depth 0, so a chain of eight includes passes and a ninth fails.
      if (depth == kMaxIncludeDepth) line.Fail("includes go round in a circle");
      // A relative path starts from the folder of the including file, not from the working
      // directory.
      AppendScript(path.parent_path() / line.Word(1), depth + 1, lines);
    } else {
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace

Line::Line(std::string place, const std::string& text) : place_(std::move(place)) {
  std::istringstream stream(text);
  // Only a word's first character can open a comment: inside a word, '#' is a sharp.
  for (std::string word; stream >> word && word.front() != '#';) {
    if (const auto equals = word.find('='); equals != std::string::npos) {
      options_[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      words_.push_back(word);
    }
  }
}

const std::string& Line::Word(std::size_t index) const {
  if (index >= words_.size()) Fail("'" + Command() + "' needs more words");
  return words_[index];
}

std::vector<std::string> Line::WordsFrom(std::size_t index) const {
  // Called for its check alone: an index past the last word fails here instead of giving a bad
  // range, so the result is never empty.
  Word(index);
  return {words_.begin() + static_cast<std::ptrdiff_t>(index), words_.end()};
}

double Line::Number(const std::string& word) const {
  double value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  if (error != std::errc() || end != last) Fail("'" + word + "' is not a number");
  return value;
}

double Line::Pitch(const std::string& word) const {
  // Octaves start at C, so only B lies above the A of its own octave.
  constexpr int kSemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return Number(word);
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  const double octave = Number(word.substr(accidental == 0 ? 1 : 2));
  // "C5" gives -9 + 0 + 12 = 3 semitones above the A of octave 4, and "Bb2" gives 2 - 1 - 24 =
  // -23.
  return kConcertA * Interval(kSemitonesFromA[word[0] - 'A'] + accidental + 12 * (octave - kConcertOctave));
}

double Line::TakeNumber(const std::string& key, double fallback) {
  const auto option = options_.extract(key);
  return option ? Number(option.mapped()) : fallback;
}

double Line::TakePitch(const std::string& key, double fallback) {
  const auto option = options_.extract(key);
  return option ? Pitch(option.mapped()) : fallback;
}

void Line::RejectLeftoverOptions() const {
  if (!options_.empty()) Fail("'" + Command() + "' has no option '" + options_.begin()->first + "'");
}

void Line::Fail(const std::string& reason) const { throw std::runtime_error(place_ + ": " + reason); }

std::vector<Line> ReadScript(const std::string& path) {
  std::vector<Line> lines;
  AppendScript(path, 0, lines);
  return lines;
}

std::vector<std::string> Split(const std::string& word, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : word) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

}  // namespace popcove::sound
