// The recipes that send a flock of icons across the screen.
#include "core/scenes/scene_mgr.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr Vec2 kIconSize{100, 100};
constexpr float kTakeOffGap = 0.01f;
constexpr float kFlightTimeSpread = 0.5f;
constexpr float kScatterGap = 0.1f;
constexpr float kScatterTime = 0.15f;
constexpr float kScatterRest = 0.1f;

// The sprite and scale are captured by value, so the template does not depend on the caller's
// arguments staying alive.
Template Icon(const Sprite& sprite, float scale) {
  return Template("Flyer", [sprite, scale](Object& root) {
    root.Size(kIconSize);
    root.LocalScale(scale);
    auto& image = root.Add<Image>(sprite);
    image.PreserveAspect(true);
    image.HitTarget(false);
  });
}

}  // namespace

// A count of zero or less launches nothing, and the callback then never runs.
void TweenMgr::BezierFlyer(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offh, Vec2 offv,
                           float fdelay, const Action& callback) {
  Rng& chance = Random::Cosmetic();
  for (int i = 0; i < count; ++i) {
    Object* copy = Instantiate(cell, p1, SceneMgr::tfTopRoot.Get());
    // One failed copy gives up the rest of the flock, so the callback can run fewer than `count`
    // times.
    if (!copy) return;
    // Hidden until its turn, or the waiting copies would lie stacked at p1. Copy 20 sets off after
    // 0.2 s.
    copy->Active(false);
    // `fdelay` is the shortest flight, not a wait: 1.5 gives flights of 1.5 to 2 s, so copies may
    // land out of order.
    float flightTime = chance.Between(fdelay, fdelay + kFlightTimeSpread);
    // Each offset pair is a range for one axis. With p2.x at 300 and `offh` {-50, 50}, the bend
    // lies between 250 and 350 across.
    Vec2 control = p2 + Vec2{chance.Between(offh.x, offh.y), chance.Between(offv.x, offv.y)};
    // Holds its own copy of the callback, since BezierFlyer has returned long before the icon
    // lands.
    auto arrive = [copy, callback] {
      copy->Destroy();
      callback();
    };
    Sequence(*copy)
        .AppendInterval(static_cast<float>(i) * kTakeOffGap)
        .AppendCallback({copy, [copy] { copy->Active(true); }})
        .Append(Tweens::Bezier(*copy, p1, control, p3, flightTime))
        .Ease(Ease::InQuad)
        .OnComplete({copy, arrive});
  }
}

void TweenMgr::BezierFlyerH(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float fdelay,
                            const Action& callback) {
  // The empty vertical range leaves the bend at p2's height, so the paths spread only sideways.
  BezierFlyer(cell, p1, p2, p3, count, off, {}, fdelay, callback);
}

void TweenMgr::BezierFlyerV(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float fdelay,
                            const Action& callback) {
  BezierFlyer(cell, p1, p2, p3, count, {}, off, fdelay, callback);
}

void TweenMgr::BezierFlyerH(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                            float fdelay, const Action& callback) {
  BezierFlyerH(Icon(sprite, scale), p1, p2, p3, count, off, fdelay, callback);
}

void TweenMgr::BezierFlyerV(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                            float fdelay, const Action& callback) {
  BezierFlyerV(Icon(sprite, scale), p1, p2, p3, count, off, fdelay, callback);
}

void TweenMgr::DisperseAndFly(const Sprite& sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end,
                              int dest, float time) {
  Rng& chance = Random::Cosmetic();
  const Template icon = Icon(sprite, scale1);
  // The bound is inclusive, so a count of 0 still sends one icon.
  for (int i = 0; i <= count; ++i) {
    Object& copy = *Instantiate(icon, SceneMgr::tfTopRoot.Get());
    Image& image = *copy.Get<Image>();
    copy.LocalPosition(start);
    // These copies stay active while they wait, so transparency is what hides them until the
    // scatter fades them in.
    image.Alpha(0);
    // The axes are drawn separately, so the icons fill a square, not a disc. With `dest` 100 one
    // may land about 141 from `start`.
    Vec2 scatter{chance.Range(-dest, dest), chance.Range(-dest, dest)};
    // With `count` 5 and `time` 0.8, the last copy waits 0.5 s, scatters for 0.15, rests for 0.1
    // and travels for 0.8, landing at 1.55 s.
    Sequence(copy)
        .AppendInterval(static_cast<float>(i) * kScatterGap)
        .Append(Tweens::LocalMove(copy, start + scatter, kScatterTime))
        .Join(Tweens::Fade(image, 1, kScatterTime))
        .AppendInterval(kScatterRest)
        .Append(Tweens::LocalMove(copy, end, time).Ease(Ease::InOutQuad))
        .Join(Tweens::Scale(copy, scale2, time))
        .OnComplete({&copy, [&copy] { copy.Destroy(); }});
  }
}

}  // namespace popcove
