/*
 * Moves the map's ornaments: a shared emoji bubble, trees that spring up, and clouds that drift
 * across. The bubble goes from parent to parent and hides itself when its time is up. A cloud
 * alternates at random between crossings and waits: DrawCrossing picks the next state, and Update
 * carries it on until it ends and draws again.
 */
#include "map/levels/map_life.h"

#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"

namespace popcove {
namespace {

constexpr Vec2 kEmojiPlace{0, 130};

constexpr float kCloudMargin = 100;  // beyond the side of the screen
constexpr float kCloudLane = 220;    // above and below where the template put it
constexpr float kSlowestCloud = 0.3f;
constexpr float kFastestCloud = 0.5f;
constexpr float kLongestShower = 2;
constexpr float kShortestClearSky = 40;
constexpr float kLongestClearSky = 60;

bool TossCoin() { return Random::Cosmetic().Range(0, 2) == 1; }

}  // namespace

void EmojiShow::Show(Object& parent, int id) {
  if (!emojiObj) emojiObj = Instantiate<EmojiShow>(Template("Prefabs/EmojiObj"), &parent);
  if (!emojiObj) return;
  Object& bubble = emojiObj->Self();
  bubble.Active(false);
  bubble.Parent(&parent, Keep::Local);
  bubble.LocalPosition(kEmojiPlace);
  bubble.Active(true);
  emojiObj->emojiImage->Picture("Emoji/" + std::to_string(id));
  // A bubble that is already up starts its full showTime afresh.
  emojiObj->passTime = 0;
}

void EmojiShow::Update() {
  passTime += Time::Delta();
  if (passTime > showTime) Active(false);
}

void MapTree::Start() {
  Sg = Get<Rig>();
  if (!Sg) return;
  const std::string_view animation = Sg->StartingAnimation();
  // "palm-stand" gives "palm"; a name without a dash is kept whole.
  treeName = animation.substr(0, animation.find('-'));
  // An OnEnable that came earlier found no rig and returned, so the first spring-up has to begin
  // here.
  OnEnable();
}

void MapTree::OnEnable() {
  if (!Sg) return;
  Sg->Play(treeName + "-into");
  Sg->QueueLoop(treeName + "-stand");
}

void CloudMovement::OnCreate() { localX = Screen::Width() / 2 + kCloudMargin; }

void CloudMovement::Start() {
  // Every crossing is offset from this first height. Offsets from the current one would add up and
  // let the cloud wander off.
  localY = Self().LocalPosition().y;
  DrawCrossing();
}

void CloudMovement::DrawCrossing() {
  Rng& chance = Random::Cosmetic();
  passTime = 0;
  isCanShow = TossCoin();
  if (!isCanShow) {
    normalCloud->Active(false);
    rainCloud->Active(false);
    resetTime = chance.Between(kShortestClearSky, kLongestClearSky);
    return;
  }

  direction = TossCoin() ? kRightward : kLeftward;
  type = TossCoin() ? kRain : kPlain;
  normalCloud->Active(type == kPlain);
  rainCloud->Active(type == kRain);
  const float startX = direction == kRightward ? -localX : localX;
  targetX = -startX;
  absSpeed = chance.Between(kSlowestCloud, kFastestCloud);
  speed = direction == kRightward ? absSpeed : -absSpeed;
  Self().LocalPosition({startX, localY + chance.Between(-kCloudLane, kCloudLane)});
  if (type == kRain) {
    rainCloudStantTime = chance.Between(0, kLongestShower);
  } else if (auto* image = normalCloud->Get<Image>(); image && !normalCouldSprits.empty()) {
    image->Picture(normalCouldSprits[chance.Range(0, static_cast<int>(normalCouldSprits.size()))]);
    image->NativeSize();
  }
}

void CloudMovement::Update() {
  if (isCanShow) return Cross();
  passTime += Time::Delta();
  if (passTime > resetTime) DrawCrossing();
}

void CloudMovement::Cross() {
  const Vec2 place = Self().LocalPosition();
  // The window reaches one step to either side of the centre, so no step can jump over it: at 0.4
  // a frame, a cloud at -0.5 comes to -0.1 and stops. During a crossing passTime counts only here,
  // so it measures the stop alone.
  if (type == kRain && std::abs(place.x) <= absSpeed && passTime < rainCloudStantTime) {
    passTime += Time::Delta();
    return;
  }
  Self().LocalPosition(place + Vec2{speed, 0});
  if (std::abs(place.x + speed - targetX) <= absSpeed) DrawCrossing();
}

}  // namespace popcove
