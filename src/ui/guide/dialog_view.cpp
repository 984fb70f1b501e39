/*
 * Tells a dialog block in a routine that types each line and then waits for a tap. ClickNext only
 * sets flags, which the routine looks at between steps: isFastForward ends the typing, and
 * goToNext ends the wait. Running out of lines, skipping and an empty block all end in Finish,
 * which hides the buttons and runs the action.
 */
#include "ui/guide/dialog_view.h"

#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "ui/guide/typewriter.h"

namespace popcove {

void DialogView::OnCreate() {
  if (nextButton) nextButton->onClick.Add({this, &DialogView::ClickNext});
}

void DialogView::ShowDialog(int blockId, Action action) {
  // A block still being told is dropped here, and its action is replaced without being run.
  StopAllRoutines();
  callback = std::move(action);
  if (nextButton) nextButton->Active(true);
  if (skipButton) skipButton->Active(true);
  std::vector<DialogData> rows;
  for (const DialogData& row : Global::lsDialogData) {
    if (row.blockid == blockId) rows.push_back(row);
  }
  if (rows.empty()) return Finish();
  StartRoutine(Tell(std::move(rows)));
}

Routine DialogView::Tell(std::vector<DialogData> rows) {
  if (textContent) textContent->Text({});
  for (const DialogData& row : rows) {
    isFastForward = false;
    goToNext = false;
    if (rightImage) {
      rightImage->Active(!row.image.empty());
      if (!row.image.empty()) rightImage->Picture(row.image);
    }
    if (Dialogue_Speed > 0) {
      const std::vector<std::string> steps = TypewriterSteps(row.content);
      // The last step is left to the full text written after the loop, so five steps mean four
      // waits, 0.2 seconds at the default speed. Adding one to the step, not subtracting from the
      // size, keeps an empty list from wrapping round.
      for (std::size_t step = 0; step + 1 < steps.size() && !isFastForward; ++step) {
        if (textContent) textContent->Text(steps[step]);
        co_await Seconds(Dialogue_Speed);
      }
    }
    if (textContent) textContent->Text(row.content);
    // Also set when the typing ran to its end, so that the next tap moves on at once.
    isFastForward = true;
    auto tappedOn = [this] { return goToNext; };
    co_await Until(tappedOn);
    SoundBase::Play(&SoundBase::hit);
  }
  Finish();
}

void DialogView::ClickNext() {
  if (isFastForward) {
    goToNext = true;
  } else {
    isFastForward = true;
  }
}

void DialogView::FinishDialog() {
  // Stopped first, so that the routine cannot reach Finish a second time.
  StopAllRoutines();
  Finish();
}

void DialogView::Finish() {
  if (nextButton) nextButton->Active(false);
  if (skipButton) skipButton->Active(false);
  // Taken out first: the action may well start the next dialog on this very bubble.
  Action done = std::exchange(callback, {});
  done();
}

}  // namespace popcove
