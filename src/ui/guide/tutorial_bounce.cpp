#include "ui/guide/tutorial_bounce.h"

#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

// Up and to the right of the launcher, where the first path meets the right wall.
constexpr Vec2 kFirstAim{2, 2};

}  // namespace

void TutorialBounce::setup() {
  drawLine = DrawLine::Instance;
  if (mainscript::Instance && mainscript::Instance->boxCatapult) {
    startPos = mainscript::Instance->boxCatapult->Self().Position();
  }
  dir = startPos + kFirstAim;
  if (finger) finger->Position(dir);
}

void TutorialBounce::Update() {
  if (!showtips || IsClosed() || !drawLine) return;
  drawLine->draw = true;
  dir.y += yoff;
  if (finger) finger->Position(dir);
  lastWaypoints = DrawLine::RayCastBall(startPos, dir, lastTargetBall);
  drawLine->TutorialGeneratePoolPoints(lastWaypoints);
  if (dir.y > startPos.y + kHighest) {
    yoff = -kStep;
  } else if (dir.y < startPos.y + kLowest) {
    yoff = kStep;
  }
}

void TutorialBounce::ClickClose() {
  HideLine();
  Self().Active(false);
  close();
}

// However it goes, by a button, by a new scene or by a guide that clears the screen, it leaves no line behind.
void TutorialBounce::performClose() {
  HideLine();
  TutorialPanel::performClose();
}

void TutorialBounce::OnDestroy() { HideLine(); }

void TutorialBounce::HideLine() {
  showtips = false;
  if (!drawLine) return;
  drawLine->draw = false;
  drawLine->HideAllPoints();
}

}  // namespace popcove
