/*
 * Spawns the current chapter's pet at a point, puts the requested skin on its rig and mirrors it
 * on a coin toss, giving null when no rig turns up.
 */
#include "gameplay/bubble/freed_pet.h"

#include "engine/anim/rig.h"
#include "engine/base/random.h"
#include "gameplay/level/open_level.h"
#include "gameplay/level/palette.h"

namespace popcove {

Rig* ReleasePet(Vec2 position, std::string_view skin) {
  Object* pet = Instantiate(LevelEditorBase::THIS->BirdOfChapter(InitScript::CurrentChapter()), position);
  Rig* rig = pet ? pet->GetInChildren<Rig>() : nullptr;
  if (!rig) return nullptr;
  rig->Skin(skin);
  rig->FlipX(Random::Cosmetic().Range(0, 2) == 0);
  return rig;
}

}  // namespace popcove
