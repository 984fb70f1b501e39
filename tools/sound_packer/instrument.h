// The synthesiser: an instrument is a stack of fading sine tones and bands of noise.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "script.h"

namespace popcove::sound {

struct Layer {
  double ratio = 1;  // Its frequency, as a multiple of the note's.
  double level = 1;
  double attack = 0.002;  // Seconds to full level.
  double decay = 0;       // Seconds to fade by 60 dB; 0 holds the level.
  double width = 0;       // Of a band of noise, as a fraction of its frequency; 0 for a tone.
};

struct Instrument {
  std::vector<Layer> layers;
  double release = 0.1;  // Seconds to fall silent once a note is over.
  double bend = 0;       // Semitones off pitch at which a note starts...
  double settle = 0.02;  // ...and the time constant with which it comes home.
  double vibrato = 0;    // Semitones.
  double rate = 6;       // Of the vibrato, in hertz.
};

// What an instrument is asked to play: `length` seconds that slide from `pitch` to `pitch * glide`.
struct Tone {
  const Instrument* instrument = nullptr;
  double pitch = 0;
  double glide = 1;
  double length = 0;

  auto operator<=>(const Tone&) const = default;
};

// Mono samples that begin and end in silence.
std::vector<float> Synthesise(const Tone& tone);

// The instruments that a script defines.
class Orchestra {
 public:
  // False when the line is not about an instrument.
  bool Read(Line& line);
  const Instrument& Find(const Line& line, const std::string& name) const { return line.Find(instruments_, name); }

 private:
  Instrument& Current(const Line& line);

  std::map<std::string, Instrument> instruments_;
  Instrument* current_ = nullptr;
};

}  // namespace popcove::sound
