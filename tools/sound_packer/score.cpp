// Reads a piece of music: sections of four-beat bars, each with a chord, played by tracks in the order of a form.
#include "piece.h"

namespace popcove::sound {
namespace {

constexpr double kMusicLoudness = -22;
constexpr int kBeatsPerBar = 4;
constexpr std::size_t kEighthsPerBar = 8;
constexpr std::size_t kBassTones = 2;  // A chord lists its bass notes first; a strum leaves them out.
// Seconds between neighbouring notes of a strum, so four notes are spread over 0.036.
constexpr double kStrumGap = 0.012;
constexpr double kUpstrokeLevel = 0.7;
constexpr double kSoftHitLevel = 0.5;
// Nobody plays dead even: off-beats are lighter, and touch and timing wander a little.
constexpr double kOffBeatLevel = 0.88;
constexpr double kTouchWander = 0.08;
constexpr double kTimingWander = 0.006;

using Chord = std::vector<double>;
using Bar = std::vector<std::string>;

struct Track {
  const Instrument* instrument;
  double level;
  double pan;
  double pitch;  // Of its drum hits.
  double transposition;
};

// A bar keeps its line because its steps are read only when a form plays it, and errors should
// still name the place where it was written.
struct WrittenBar {
  const Line* line;
  Bar steps;
};

struct Section {
  std::vector<Chord> chords;
  std::map<std::string, std::vector<WrittenBar>> parts;  // By track; a short part repeats to fill the section.
};

// The notes that one step asks for.
struct Stroke {
  std::vector<double> pitches;
  double level = 1;
  double gap = 0;
};

Stroke ReadStroke(const Line& line, const std::string& step, const Track& track, const Chord& chord) {
  if (step == "x") return {{track.pitch}};
  if (step == "o") return {{track.pitch}, kSoftHitLevel};
  if (step == "v") return {{chord.begin() + kBassTones, chord.end()}, 1, kStrumGap};
  // Walking backwards and stopping two short of the end skips the bass notes: a chord of C2 G2 C4
  // E4 G4 gives G4 E4 C4.
  if (step == "^") return {{chord.rbegin(), chord.rend() - kBassTones}, kUpstrokeLevel, kStrumGap};
  Stroke stroke;
  for (const std::string& word : Split(step, '+')) {
    // A note name has at least two characters, so a single one counts the chord's tones from 1:
    // "1+3" plays the first and the third.
    if (word.size() == 1) {
      const double tone = line.Number(word);
      if (tone < 1 || tone > chord.size()) line.Fail("the chord has no tone " + word);
      stroke.pitches.push_back(chord[static_cast<std::size_t>(tone) - 1]);
    } else {
      stroke.pitches.push_back(line.Pitch(word));
    }
  }
  return stroke;
}

class ScoreReader {
 public:
  explicit ScoreReader(Piece& piece) : piece_(piece) {}

  void Read(Line& line) {
    const std::string& command = line.Command();
    if (command == "tempo") {
      // At tempo 120 a bar lasts 4 * 60 / 120 = 2 seconds. Forms above this line have already been
      // played at the former tempo.
      barSeconds_ = kBeatsPerBar * 60 / line.Number(line.Word(1));
      swing_ = line.TakeNumber("swing", 0);
    } else if (command == "chord") {
      ReadChord(line);
    } else if (command == "track") {
      ReadTrack(line);
    } else if (command == "section") {
      // A name used before reopens its section, and more chords go on its end. The pointer stays
      // valid as sections are added, since a map does not move its elements.
      section_ = &sections_[line.Word(1)];
      for (const std::string& name : line.WordsFrom(2)) section_->chords.push_back(line.Find(chords_, name));
    } else if (command == "form") {
      // Plays at once with the tempo, tracks and bars read so far, so those must stand above the
      // form.
      for (const std::string& name : line.WordsFrom(1)) PlaySection(line.Find(sections_, name));
    } else if (section_ && tracks_.contains(command)) {
      ReadBars(line);
    } else if (!piece_.ReadShared(line)) {
      line.Fail("'" + command + "' is neither a command nor a track within a section");
    }
    line.RejectLeftoverOptions();
  }

 private:
  void ReadChord(const Line& line) {
    Chord chord;
    for (const std::string& word : line.WordsFrom(2)) chord.push_back(line.Pitch(word));
    // Strums skip the bass tones without checking the chord's size, so a shorter chord must not
    // get past here.
    if (chord.size() <= kBassTones) line.Fail("a chord needs two bass notes and a voicing");
    chords_[line.Word(1)] = chord;
  }

  void ReadTrack(Line& line) {
    tracks_[line.Word(1)] = {.instrument = &piece_.orchestra.Find(line, line.Word(2)),
                             .level = line.TakeNumber("level", 1),
                             .pan = line.TakeNumber("pan", 0),
                             .pitch = line.TakePitch("pitch", line.Pitch("C4")),
                             .transposition = line.TakeNumber("transpose", 0)};
  }

  void ReadBars(const Line& line) {
    // Each "|" opens a new bar, so one at either end of the line leaves an empty bar, which fails
    // the step count below.
    std::vector<Bar> bars(1);
    for (const std::string& word : line.WordsFrom(1)) {
      if (word == "|") {
        bars.emplace_back();
      } else {
        bars.back().push_back(word);
      }
    }
    for (const Bar& bar : bars) {
      if (bar.size() != kEighthsPerBar && bar.size() != 2 * kEighthsPerBar) line.Fail("a bar has 8 or 16 steps");
      section_->parts[line.Command()].push_back({&line, bar});
    }
  }

  void PlaySection(const Section& section) {
    for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
      for (const auto& [track, part] : section.parts) {
        // A part of 1, 2 or 4 bars fits 4 chords, but one of 3 bars does not. A stored part has at
        // least one bar, so the remainder never divides by zero.
        if (section.chords.size() % part.size() != 0) part.back().line->Fail("the part does not fit its section");
        PlayBar(tracks_.at(track), part[bar % part.size()], section.chords[bar]);
      }
      // The length so far is also the clock that TimeOf adds to, so it may move on only after
      // every track has played this bar.
      piece_.loopSeconds += barSeconds_;
    }
  }

  void PlayBar(const Track& track, const WrittenBar& bar, const Chord& chord) {
    const std::size_t steps = bar.steps.size();
    for (std::size_t step = 0; step < steps; ++step) {
      if (bar.steps[step] == "." || bar.steps[step] == "-") continue;
      // Dashes lengthen the note before them, but only up to the end of the bar: a dash at the
      // start of a bar is silent.
      std::size_t held = 1;
      while (step + held < steps && bar.steps[step + held] == "-") ++held;

      const double beat = static_cast<double>(step) * kBeatsPerBar / steps;
      const Stroke stroke = ReadStroke(*bar.line, bar.steps[step], track, chord);
      const double touch = (beat == std::floor(beat) ? 1 : kOffBeatLevel) * (1 + kTouchWander * dice_.Roll());
      Note note{.tone = {.instrument = track.instrument, .length = held * barSeconds_ / steps},
                .time = TimeOf(beat) + kTimingWander * std::abs(dice_.Roll()),
                .level = track.level * stroke.level * touch,
                .pan = track.pan};
      for (const double pitch : stroke.pitches) {
        note.tone.pitch = pitch * Interval(track.transposition);
        piece_.notes.push_back(note);
        note.time += stroke.gap;
      }
    }
  }

  // Swing delays the middle of each beat and leaves its ends in place.
  double TimeOf(double beat) const {
    // With swing=0.3, beat 1.5 moves to 1.65 and 1.25 to 1.325, while whole beats stay.
    const double swung = beat + swing_ * std::abs(beat - std::round(beat));
    return piece_.loopSeconds + swung * barSeconds_ / kBeatsPerBar;
  }

  Piece& piece_;
  Dice dice_;
  double barSeconds_ = 2;
  double swing_ = 0;
  std::map<std::string, Chord> chords_;
  std::map<std::string, Track> tracks_;
  std::map<std::string, Section> sections_;
  Section* section_ = nullptr;
};

}  // namespace

void ReadScore(std::vector<Line> lines, Piece& piece) {
  piece.loudness = kMusicLoudness;
  ScoreReader reader(piece);
  // The reader keeps pointers to these lines, so the vector must neither change nor go away while
  // it works.
  for (Line& line : lines) reader.Read(line);
}

}  // namespace popcove::sound
