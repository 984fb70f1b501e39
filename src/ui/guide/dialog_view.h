#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;
class Label;
struct DialogData;

// The speech bubble of a guide: tells a dialog block line by line, each typed out a letter at a time. A tap completes
// the line, the next tap moves on; after the last line the action given with the block runs, once.
class DialogView final : public Component {
 public:
  // Seconds a letter; 0 shows each line whole.
  float Dialogue_Speed = 0.05f;

  Ref<Image> rightImage;
  Ref<Label> textContent;
  Ref<Button> nextButton;
  Ref<Button> skipButton;  // shown with `nextButton`

  void ShowDialog(int blockId, Action action);
  void ClickNext();
  // Skips the rest of the block.
  void FinishDialog();

  bool isFastForward = false;
  bool goToNext = false;
  Action callback;

 private:
  void OnCreate() override;
  Routine Tell(std::vector<DialogData> rows);
  void Finish();
};

}  // namespace popcove
