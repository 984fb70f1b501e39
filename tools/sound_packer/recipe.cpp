// Reads an effect's recipe: runs of notes, timed in seconds.
#include "piece.h"

namespace popcove::sound {
namespace {

// "C5+E5" is a chord and "C5>G5" a slide.
std::vector<Tone> ReadTones(const Line& line, const std::string& word) {
  std::vector<Tone> tones;
  for (const std::string& part : Split(word, '+')) {
    // A word without '>' splits into one part, so both ends are the same and the glide is 1;
    // "C5>G5" gives the ratio of the two pitches.
    const std::vector<std::string> ends = Split(part, '>');
    const double pitch = line.Pitch(ends.front());
    tones.push_back({.pitch = pitch, .glide = line.Pitch(ends.back()) / pitch});
  }
  return tones;
}

void ReadRun(Line& line, double transposition, Dice& dice, Piece& piece) {
  const Instrument& instrument = piece.orchestra.Find(line, line.Word(1));
  const std::vector<std::string> words = line.WordsFrom(2);
  const double count = line.TakeNumber("count", words.size());
  const double length = line.TakeNumber("length", 0.1);
  const double slow = line.TakeNumber("slow", 1);
  const double fade = line.TakeNumber("fade", 1);
  const double jitter = line.TakeNumber("jitter", 0);
  const double detune = line.TakeNumber("detune", 0);
  double time = line.TakeNumber("at", 0);
  double step = line.TakeNumber("step", 0.1);
  double level = line.TakeNumber("level", 1);
  if (length <= 0 || time < 0 || step < 0 || slow < 0 || jitter < 0) line.Fail("time runs forwards");

  // The words repeat from the start until the count is reached, so two words with count=5 play as
  // 1 2 1 2 1.
  for (std::size_t i = 0; i < count; ++i) {
    for (Tone tone : ReadTones(line, words[i % words.size()])) {
      tone.instrument = &instrument;
      tone.length = length;
      tone.pitch *= Interval(transposition + detune * dice.Roll());
      // The absolute value lets jitter only delay a note, never start it early, and each tone of a
      // chord draws its own delay.
      piece.notes.push_back({.tone = tone, .time = time + jitter * std::abs(dice.Roll()), .level = level});
    }
    time += step;
    // Changes only the gaps after this one: step=0.1 with slow=2 starts notes at 0, 0.1, 0.3 and
    // 0.7.
    step *= slow;
    level *= fade;
  }
}

}  // namespace

void ReadRecipe(std::vector<Line> lines, Piece& piece) {
  Dice dice;
  double transposition = 0;
  for (Line& line : lines) {
    if (line.Command() == "play") {
      ReadRun(line, transposition, dice, piece);
    } else if (line.Command() == "transpose") {
      // Replaces the former value rather than adding to it, and holds for the play lines below
      // until the next transpose.
      transposition = line.Number(line.Word(1));
    } else if (!piece.ReadShared(line)) {
      line.Fail("a recipe has no command '" + line.Command() + "'");
    }
    line.RejectLeftoverOptions();
  }
}

}  // namespace popcove::sound
