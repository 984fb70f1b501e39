// Sparks, confetti and dust.
//
//   object.Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle"}, .burst = 12, .speed = {200, 400}, .gravity = 900,
//                                      .size = {16, 32}, .whenDone = Emitter::WhenDone::Destroy});
//
// Lengths are in art units, both on the board and in a canvas, and follow the object's scale and rotation.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace popcove {

// One number, or a range from which each particle draws its own.
struct Spread {
  constexpr Spread(float value) : min(value), max(value) {}
  constexpr Spread(float least, float most) : min(least), max(most) {}

  float min;
  float max;
};

struct Emitter {
  enum class WhenDone : std::uint8_t { Stay, Destroy };

  std::vector<std::string> pictures = {};  // each particle takes one of these sprites
  int burst = 0;                           // at the start of each round
  float rate = 0;                          // a second, throughout the round
  float duration = 1;                      // of a round
  bool loops = false;
  float delay = 0;
  Spread life = 0.6f;

  Spread radius = 0;            // how far out along its direction a particle is born
  Vec2 box = {};                // scatters the births over a rectangle of this size
  Spread direction = {0, 360};  // degrees; 90 is up
  Spread speed = 0;
  float gravity = 0;  // down the screen, however the object is turned
  float drag = 0;     // 1 takes away about two thirds of the speed in a second

  Spread size = 32;                      // the width
  std::vector<float> sizeOverLife = {};  // factors, evenly spaced over the life
  Spread rotation = 0;
  Spread spin = 0;           // degrees a second
  bool facesMotion = false;  // the picture's right side leads

  std::vector<Color> colors = {};  // each particle takes one of these
  std::vector<Color> colorOverLife = {kWhite, kWhite, kTransparent};
  Blend blend = Blend::Alpha;

  bool worldSpace = false;  // particles stay behind when the object moves
  bool playOnEnable = true;
  WhenDone whenDone = WhenDone::Stay;  // Destroy takes the object, once every system on and below it is done
};

// A particle's whole path follows from how it was born, so nothing is simulated: it costs only when it is drawn.
class ParticleSystem final : public Drawable {
 public:
  explicit ParticleSystem(Emitter emitter);

  // These also act on the other systems on and below the object. Playing starts a new round, unless a looping system
  // is emitting already; stopping lets the particles live out their time.
  void Play();
  void Stop();
  void Clear();

  // Emitting, or with particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  float LongestLife() const { return emitter_.life.max; }
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    double birth;
    float life;
    Affine frame;  // of the emitter at that time
    Vec2 start;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
    int picture;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Begin();
  void EmitDue();
  void Emit(int count);
  bool IsBranchDone() const;

  Emitter emitter_;
  std::vector<Sprite> pictures_;
  std::vector<Particle> particles_;
  Color tint_;
  float roundTime_ = 0;  // negative during the delay
  float owed_ = 0;       // the part of a particle that the rate has run up
  bool burstDue_ = false;
  bool emitting_ = false;
  bool played_ = false;
};

}  // namespace popcove
