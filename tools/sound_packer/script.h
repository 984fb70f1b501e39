// The line format that recipes, scores and instruments share: `command word... key=value... # comment`.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace popcove::sound {

// One command. Reading it wrongly throws an error that names its file and line.
class Line {
 public:
  Line(std::string place, const std::string& text);

  bool Empty() const { return words_.empty(); }
  const std::string& Command() const { return words_.front(); }
  const std::string& Word(std::size_t index) const;
  std::vector<std::string> WordsFrom(std::size_t index) const;

  double Number(const std::string& word) const;
  // The frequency of a note name ("C5", "F#3", "Bb2") or of a plain number of hertz.
  double Pitch(const std::string& word) const;

  // Options are handed out once, so that the ones left over can be reported as misspelt.
  double TakeNumber(const std::string& key, double fallback);
  double TakePitch(const std::string& key, double fallback);
  void RejectLeftoverOptions() const;

  template <typename T>
  const T& Find(const std::map<std::string, T>& named, const std::string& name) const {
    const auto found = named.find(name);
    if (found == named.end()) Fail("'" + name + "' is not defined");
    return found->second;
  }

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  std::string place_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
};

// The commands of a file, with each `include` replaced by the file it names.
std::vector<Line> ReadScript(const std::string& path);

// The parts of a word between its separators; there is always at least one.
std::vector<std::string> Split(const std::string& word, char separator);

}  // namespace popcove::sound
