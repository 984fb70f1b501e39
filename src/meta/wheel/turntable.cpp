/*
 * Spins the wheel in two phases. StartRotate fixes the resting angle before anything moves; Update
 * first drives the wheel at a rising speed until minTime has passed, then eases it to that angle
 * and runs the callback. Both phases report the sector they pass, which flips the lights.
 */
#include "meta/wheel/turntable.h"

#include <algorithm>
#include <cmath>

#include "core/media/sound_base.h"
#include "core/util/maths.h"
#include "engine/app/time.h"

namespace popcove {
namespace {

constexpr int kLightCount = 16;
constexpr float kLightStep = 22.5f;
constexpr float kSector = 45;
constexpr int kSectors = 8;
// Eight whole turns before the stop.
constexpr float kTurns = -2880;

// The remainder of a negative number is negative in C++, hence the second step: -3 stays -3,
// becomes 5 and remains 5.
int Wrap(int index) { return ((index % kSectors) + kSectors) % kSectors; }

}  // namespace

float Turntable::StopAngle(int areaId, int jitter) {
  // 44 degrees a sector, not 45: the stops of the later sectors lie a little short of their middles.
  float a = std::abs(418.0f - 44.0f * areaId + jitter);
  // Sector 1 without jitter gives 374, less 11.25 is 362.75, which leaves 2.75, so the wheel rests
  // at -2882.75.
  return kTurns - std::fmod(a - 11.25f, 360.0f);
}

void Turntable::CreateLights() {
  lights.clear();
  for (int i = 0; i < kLightCount; ++i) {
    Object* light = Instantiate(baseLights, &*nodeLight);
    if (!light) return;
    light->LocalPosition(VectorMgr::PointRotate({}, baseLightPosition, (i + 1) * kLightStep));
    light->Name(std::to_string(i));
    light->Active(true);
    Object* lit = light->ChildCount() > 0 ? &light->Child(0) : nullptr;
    if (!lit) continue;
    // Every second light starts dark, so that flipping them all later makes the two halves
    // alternate.
    if (i % 2 == 0) lit->Active(false);
    lights.push_back(lit);
  }
}

void Turntable::StartRotate(int areaId, Action callback) {
  lastIndex = -1;
  SoundBase::Play(&SoundBase::luckywheel);
  finishCallback = std::move(callback);
  _endAngle = StopAngle(areaId, MMath::Random(-5, 5));
  _time = 0;
  _tmpAngle = 0;
  curState = State::Start;
}

void Turntable::Update() {
  if (curState == State::None) return;
  float dt = Time::Delta();
  _time += dt;
  if (curState == State::Start) {
    // The speed climbs in a straight line: with the default values it is 1500 degrees a second
    // after half a second, and 3000 from one second on.
    float s = dt * std::clamp(_time / AcceleateTime, 0.0f, 1.0f) * static_cast<float>(velocity);
    _acceleateValue = s;
    _tmpAngle += s;
    AreaCallback(Wrap(static_cast<int>((_tmpAngle + kLightStep) / kSector)));
    node->LocalRotation(node->LocalRotation() - s);
    if (_time > minTime) {
      float z = std::fmod(node->LocalRotation(), 360.0f);
      if (z < 0) z += 360;
      // The same pose, written as an angle above -360 and up to 0: 90 becomes -270. From there the
      // way to the far lower end angle keeps the direction of the spin.
      _tmpAngle = std::fmod(-(360 - z), 360.0f);
      curState = State::End;
    }
    return;
  }
  // Each frame covers the share dt of the way left, so the wheel slows and never quite arrives;
  // the check below therefore accepts one degree.
  _tmpAngle = std::lerp(_tmpAngle, _endAngle, dt);
  node->LocalRotation(_tmpAngle);
  AreaCallback(Wrap(-static_cast<int>((_tmpAngle - kLightStep) / kSector)));
  if (std::abs(_tmpAngle - _endAngle) <= 1) {
    // Set before the call, so that the callback finds the wheel at rest and may start another
    // spin.
    curState = State::None;
    if (finishCallback) finishCallback();
  }
}

void Turntable::AreaCallback(int index) {
  if (index == lastIndex) return;
  lastIndex = index;
  for (const Ref<Object>& light : lights) {
    if (light) light->Active(!light->Active());
  }
}

}  // namespace popcove
