// The lucky wheel's table and the day's spins.
#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

namespace popcove {

struct Configurer;

// One sector of the wheel. Its id is its place on the wheel, and so where the wheel stops for it.
struct TurntableData {
  int id = 0;
  std::string iconN;  // "EnergyInfinite" for minutes of unlimited lives
  std::string reward;
  int weight = 0;
  JSON_FIELDS(id, iconN, reward, weight)
};

// Holds the wheel table and counts the spins left today: the free ones first, then those paid by a video. The one
// instance is Global::pTurntable.
class TurntableMng {
 public:
  // Start-up loads the table once the player's records are read.
  void Init();
  // After the day's refill.
  int GetNum();
  // Whether the next spin, with `num` left, is free.
  bool JudgeFree(int num) const;
  void Use();
  const Configurer& Get() const;

  std::vector<TurntableData> cfgs;
};

}  // namespace popcove
