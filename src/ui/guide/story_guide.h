#pragma once

#include <string>
#include <vector>

#include "core/scenes/startup_tables.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace popcove {

class Image;
class Label;

// A page of the story: a picture over the whole screen and a band below it in which the lines of one dialog block
// write themselves out. A tap completes the line being written, the next tap moves on, and after the last line the
// overlay goes and the guide that opened it carries on. The picture is the first line's; it stays for the block.
class StoryGuide final : public Component {
 public:
  Ref<Image> cutscene;
  Ref<Label> textStory;
  float dialogSpeed = 0.05f;  // seconds for each character

  // A new overlay on the scene's main canvas. Without one nothing is shown and `action` never runs.
  static StoryGuide* Open(int dialogId, Action action = {});

  // A block without lines finishes at once.
  void ShowDialog(int blockId, Action action = {});
  // Bound to the overlay's tap control.
  void ClickButton();
  // Runs the action once, however it is reached, and takes the overlay away.
  void FinishStoryGuide();

  // The line being shown, and whether it stands whole or a tap has asked for it whole.
  int index = 0;
  bool isTheEnd = false;
  std::vector<DialogData> ddContent;

 private:
  void OnCreate() override;
  void Report(const char* operation) const;
  void RevealRow();
  Routine Reveal(std::string line);

  Action callback;
  RoutineHandle reveal_;
  bool finished_ = false;
};

}  // namespace popcove
