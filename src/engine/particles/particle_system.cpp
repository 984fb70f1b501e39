/*
 * Emits particles and draws them from formulas over their age, without updating them in between.
 * Begin starts a round; each late update then drops expired particles, emits what the rate and
 * burst call for, and may destroy the object. Draw only reads the values stored at birth and the
 * current time.
 */
#include "engine/particles/particle_system.h"

#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/draw/art_frame.h"
#include "engine/draw/painter.h"

namespace popcove {
namespace {

float Pick(Spread spread) {
  return spread.min == spread.max ? spread.min : Random::Cosmetic().Between(spread.min, spread.max);
}

// The choices must not be empty; the callers see to that.
int PickIndex(const auto& choices) { return Random::Cosmetic().Range(0, static_cast<int>(choices.size())); }

template <class Value>
Value OverLife(const std::vector<Value>& values, float fraction, Value otherwise) {
  if (values.empty()) return otherwise;
  // Three values at fraction 0.75 give position 1.5, halfway between the second and the third. At
  // the end of life the next index is held at the last value.
  float position = Clamp01(fraction) * static_cast<float>(values.size() - 1);
  auto index = static_cast<std::size_t>(position);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - static_cast<float>(index));
}

// What a unit of launch speed and a unit of gravity have come to after some time against drag.
struct Flight {
  Flight(float age, float drag) : speedLeft(1), coasted(age), fallen(age * age / 2) {
    constexpr float kNegligibleDrag = 0.01f;
    // The formulas below divide by the drag, so near zero the plain values set above stay.
    if (drag < kNegligibleDrag) return;
    speedLeft = std::exp(-drag * age);
    // The speed left, summed over time; the next line sums this once more for gravity. Drag 1 and
    // age 1 give 0.37, 0.63 and 0.37.
    coasted = (1 - speedLeft) / drag;
    fallen = (age - coasted) / drag;
  }

  float speedLeft;
  float coasted;  // also the speed of the fall
  float fallen;
};

}  // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : emitter_(std::move(emitter)) {
  for (const std::string& path : emitter_.pictures) pictures_.emplace_back(path);
  // Keeps the list filled, as Emit picks an index from it for each particle.
  if (pictures_.empty()) pictures_.push_back(Sprite::White());
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  // The played mark stays set, so a system that destroys its object still does so once the last
  // particles are gone.
  for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnable() {
  if (emitter_.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting_ = played_ = false;
  particles_.clear();
}

// Nothing is emitted before the late update: whoever made the effect has yet to put it in its place.
void ParticleSystem::Begin() {
  if (emitting_ && emitter_.loops) return;
  emitting_ = played_ = burstDue_ = true;
  // The delay comes before the first round only, since later rounds restart from zero.
  roundTime_ = -emitter_.delay;
  owed_ = 0;
}

void ParticleSystem::LateUpdate() {
  // Comes first, so that the check for being done below no longer counts expired particles.
  std::erase_if(particles_, [now = Time::Now()](const Particle& each) { return now - each.birth >= each.life; });
  if (emitting_) EmitDue();
  // Without the played mark, an object whose system has not begun yet would be destroyed at once.
  if (emitter_.whenDone == Emitter::WhenDone::Destroy && played_ && !IsPlaying() && IsBranchDone()) Self().Destroy();
}

void ParticleSystem::EmitDue() {
  roundTime_ += Time::Delta();
  if (roundTime_ <= 0) return;
  owed_ += emitter_.rate * Time::Delta();
  int count = static_cast<int>(owed_);
  // Carries the fraction over, so low rates are not lost to rounding: at 0.4 particles a frame,
  // the first two frames emit none and the third emits one, leaving 0.2.
  owed_ -= static_cast<float>(count);
  if (std::exchange(burstDue_, false)) count += emitter_.burst;
  if (count > 0) Emit(count);

  // Half a frame of tolerance ends the round on the nearest frame: with steps of 0.1 and a
  // duration of 1, from 0.95 on.
  bool roundIsOver = roundTime_ >= emitter_.duration - Time::Delta() / 2;
  if (!emitter_.loops) {
    // A single round without a rate is over right after its burst, whatever its duration.
    emitting_ = !roundIsOver && emitter_.rate > 0;
  } else if (roundIsOver) {
    roundTime_ = 0;
    burstDue_ = true;
  }
}

void ParticleSystem::Emit(int count) {
  const Affine frame = ArtFrame(Self());
  for (int i = 0; i < count; ++i) {
    Vec2 heading = Vec2{1, 0}.Rotated(Pick(emitter_.direction));
    Vec2 scatter = emitter_.box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    particles_.push_back({.birth = Time::Now(),
                          .life = std::max(Pick(emitter_.life), Time::Delta()),
                          .frame = frame,
                          .start = scatter + heading * Pick(emitter_.radius),
                          .velocity = heading * Pick(emitter_.speed),
                          .size = Pick(emitter_.size),
                          .rotation = Pick(emitter_.rotation),
                          .spin = Pick(emitter_.spin),
                          .color = emitter_.colors.empty() ? kWhite : emitter_.colors[PickIndex(emitter_.colors)],
                          .picture = PickIndex(pictures_)});
  }
}

bool ParticleSystem::IsBranchDone() const {
  // Systems that are not running do not hold up the end, but one still waiting out its delay does,
  // as it counts as emitting.
  return std::ranges::none_of(Self().GetAllInChildren<ParticleSystem>(),
                              [](const ParticleSystem* system) { return system->IsRunning() && system->IsPlaying(); });
}

void ParticleSystem::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const Affine here = ArtFrame(Self());
  for (const Particle& particle : particles_) {
    const Sprite& picture = pictures_[particle.picture];
    if (!picture) continue;
    const Affine& frame = emitter_.worldSpace ? particle.frame : here;
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const float lived = age / particle.life;
    const Flight flight(age, emitter_.drag);
    const float unit = frame.xAxis.Length();
    const Vec2 pull{0, -emitter_.gravity * unit};

    // Gravity is added after the frame has been applied, so the object's rotation does not turn
    // it; its scale comes in through unit.
    Vec2 position = frame.Point(particle.start + particle.velocity * flight.coasted) + pull * flight.fallen;
    // The velocity at this age: what drag has left of the launch speed, plus the speed of the
    // fall.
    Vec2 right =
        emitter_.facesMotion ? frame.Vector(particle.velocity * flight.speedLeft) + pull * flight.coasted : frame.xAxis;
    // Dividing by the picture's width makes the particle's size its width, with the height in
    // proportion. At unit 0.01, a size of 32 on a picture 0.64 wide gives a scale of 0.5.
    float scale = unit * particle.size * OverLife(emitter_.sizeOverLife, lived, 1.0f) / picture.WorldSize().x;
    painter.DrawSprite(picture,
                       Affine::From(position, right.Angle() + particle.rotation + particle.spin * age, {scale, scale}),
                       tint_ * particle.color * OverLife(emitter_.colorOverLife, lived, kWhite), emitter_.blend);
  }
}

}  // namespace popcove
