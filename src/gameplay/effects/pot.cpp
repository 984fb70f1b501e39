/*
 * Takes a falling bubble out of play as it enters the pot, and answers with a wobble and a splash.
 */
#include "gameplay/effects/pot.h"

#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/bubble/ball.h"

namespace popcove {

void Pot::OnTriggerEnter(Collider& other) {
  Ball* ball = Ball::IsNamedLikeOne(other.Self()) ? other.Get<Ball>() : nullptr;
  // Bubbles that are not falling pass through untouched.
  if (!ball || !ball->falling) return;
  ball->PowerUp(Powerups::NONE);
  ball->destroy(true);
  if (auto* body = ball->Get<Body>()) body->IsKinematic(true);

  // A catch during a wobble still destroys its bubble, but restarts neither effect.
  if (!wobble || wobble->IsPlaying()) return;
  wobble->Play();
  splash->Play();
}

}  // namespace popcove
