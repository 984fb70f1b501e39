/*
 * Plays one dialog block, driven by taps. Opening gathers the block's rows and starts a coroutine
 * that writes out the first; each later tap hurries that coroutine, starts it on the next row or
 * ends the story. The taps and the coroutine share `index` and `isTheEnd`, and an empty block ends
 * through the same guarded finish as the last tap.
 */
#include "ui/guide/story_guide.h"

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/guide/typewriter.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

StoryGuide* StoryGuide::Open(int dialogId, Action action) {
  Object* canvas = GUIManager::GuideCanvas();
  StoryGuide* story = canvas ? Instantiate<StoryGuide>(Template("Prefabs/Tutorial/StoryGuide"), canvas) : nullptr;
  if (story) story->ShowDialog(dialogId, std::move(action));
  return story;
}

void GUIManager::AddStoryGuidePrefabs(int dialogId, const Action& action) { StoryGuide::Open(dialogId, action); }

void StoryGuide::OnCreate() { Report("open"); }

void StoryGuide::Report(const char* operation) const {
  const int playDays = GlobalMaster::instance ? GlobalMaster::instance->PlayDays : 0;
  GlobalMaster::LogEventTrack("NoviceGuild", {{"LevelId", DB::Other_->MaxLevel()},
                                              {"GuildType", "cutscenes"},
                                              {"GuildName", Self().Name()},
                                              {"Oprational", operation},
                                              {"IsNew", GlobalMaster::IsNew()},
                                              {"Playdays", playDays}});
}

void StoryGuide::ShowDialog(int blockId, Action action) {
  callback = std::move(action);
  ddContent.clear();
  for (const DialogData& row : Global::lsDialogData) {
    if (row.blockid == blockId) ddContent.push_back(row);
  }
  index = 0;
  if (ddContent.empty()) return FinishStoryGuide();
  cutscene->Picture("CutScene/" + ddContent.front().name);
  RevealRow();
}

void StoryGuide::RevealRow() {
  // Stops the earlier routine, so that two never write to the label at once.
  reveal_.Stop();
  reveal_ = StartRoutine(Reveal(ddContent[index].content));
}

Routine StoryGuide::Reveal(std::string line) {
  isTheEnd = false;
  const std::vector<std::string> steps = TypewriterSteps(line);
  // The last step is left out because the whole line is set after the loop; a speed of zero or
  // less skips the loop and shows the line at once.
  for (std::size_t step = 0; step + 1 < steps.size() && !isTheEnd && dialogSpeed > 0; ++step) {
    textStory->Text(steps[step]);
    co_await Seconds(dialogSpeed);
  }
  textStory->Text(line);
  isTheEnd = true;
  // From here it names the next row: with two rows it is 2 once the second stands whole, so the
  // following tap finishes.
  ++index;
}

// A tap asks for the whole line; only once the line stands whole does the next one begin.
void StoryGuide::ClickButton() {
  if (finished_) return;
  if (reveal_.IsRunning()) {
    // The loop sees this only after its current pause, so the routine itself still completes the
    // line and moves `index` on.
    isTheEnd = true;
    return;
  }
  if (index < static_cast<int>(ddContent.size())) return RevealRow();
  FinishStoryGuide();
}

void StoryGuide::FinishStoryGuide() {
  if (std::exchange(finished_, true)) return;
  reveal_.Stop();
  Report("close");
  Self().Destroy();
  if (Action action = std::exchange(callback, {})) action();
}

}  // namespace popcove
