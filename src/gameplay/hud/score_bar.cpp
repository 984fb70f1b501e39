/*
 * Draws the level's bar and plays the flight of an earned star. The slider's value at the start is
 * taken as the full width, and later values are fractions of it. Outside boss levels, starting the
 * bar also places the three star marks and hands their stars to the board, which the score code
 * needs before it can show one.
 */
#include "gameplay/hud/score_bar.h"

#include "core/util/tween_bezier.h"
#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "engine/widgets/progress_bar.h"
#include "gameplay/board/board.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr float kStarAppearTime = 0.92f;
constexpr float kStarFlightTime = 0.67f;
constexpr float kStarLandingTime = 0.5f;

bool IsBossLevel() { return LevelData::GetTarget() == TargetType::Boss; }

}  // namespace

void ProgressBarScript::Start() {
  Instance = this;
  slider = Get<ProgressBar>();
  // Must be read before ResetBar, which overwrites the slider's value.
  maxWidth = slider->Value();
  ResetBar();
  if (!IsBossLevel()) PrepareStars();
}

// Takes a fraction of the full bar; anything above 1 shows as full.
void ProgressBarScript::UpdateDisplay(float x) { slider->Value(std::min(maxWidth * x, maxWidth)); }

void ProgressBarScript::ResetBar() { UpdateDisplay(IsBossLevel() ? 1 : 0); }

void ProgressBarScript::AddValue(float x) { UpdateDisplay(slider->Value() / maxWidth + x); }

bool ProgressBarScript::IsFull() {
  if (slider->Value() < maxWidth) return false;
  ResetBar();
  return true;
}

void ProgressBarScript::PrepareStars() {
  // 64 bits wide, because the product with 100 below could overflow 32 bits from about 21.5
  // million points.
  const std::array<std::int64_t, 3> scores{LevelData::star1, LevelData::star2, LevelData::star3};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    std::string name = "Star" + std::to_string(i + 1);
    Object& mark = *Self().FindChild(name);
    mainscript::Instance->starsObject[i] = mark.FindChild("Image/" + name)->Get<StarContorl>();
    // Whole percent, rounded down: 1000 of 3000 puts the star at 33% of the bar's width. With a
    // third-star score of zero, every star goes to the left end.
    std::int64_t percent = scores.back() == 0 ? 0 : scores[i] * 100 / scores.back();
    mark.LocalPosition({Self().Size().x * static_cast<float>(percent) / 100, mark.LocalPosition().y});
  }
}

// Each wait lasts as long as the stage before it, about 2.09 seconds in all. The Bezier flight is
// not awaited itself, so the wait after it must use the same time.
Routine StarContorl::ShowStar() {
  starEffObj->Position(p1->Position());
  starEffObj->Active(true);
  starAnimator->Play("target-star_01");
  co_await Seconds(kStarAppearTime);

  starAnimator->Play("target-star_02");
  TweenBezierExtend::DOBezier(*starEffObj, kStarFlightTime, p1->Position(), p2->Position(), Position());
  co_await Seconds(kStarFlightTime);

  starAnimator->Play("target-star_03");
  co_await Seconds(kStarLandingTime);
  // The resting star is switched on before the flying one is hidden, so there is no gap between
  // them.
  starImage->Enabled(true);
  starEffObj->Active(false);
}

}  // namespace popcove
