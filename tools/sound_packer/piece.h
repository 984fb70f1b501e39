// A recipe or a score once it has been read: notes in time, and how to finish their mix.
#pragma once

#include <vector>

#include "audio.h"
#include "instrument.h"
#include "script.h"

namespace popcove::sound {

struct Note {
  Tone tone;
  double time = 0;
  double level = 1;
  double pan = 0;  // From -1 (left) to 1 (right).
};

struct Piece {
  Orchestra orchestra;
  std::vector<Note> notes;
  double loopSeconds = 0;  // Music is a stereo loop of this length; an effect, in mono, has none.
  double loudness = -20;   // The target, as Loudness() measures it.
  double room = 0;         // Reverberance in percent.

  bool Loops() const { return loopSeconds > 0; }
  // Reads the commands that recipes and scores share; false for any other.
  bool ReadShared(Line& line);
};

// Both fill in a piece in place, as its notes point into its orchestra.
void ReadRecipe(std::vector<Line> lines, Piece& piece);
void ReadScore(std::vector<Line> lines, Piece& piece);

// The finished sound: mixed, set in its room and brought to its loudness.
Audio Render(const Piece& piece);

}  // namespace popcove::sound
