#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/widgets/control.h"

namespace popcove {

class Label;

// One line of text that the player types after tapping it. Enter or a press elsewhere ends the edit.
class InputField : public Control {
 public:
  InputField() { pressedScale = 1; }

  Ref<Label> label;         // left-aligned; shows the text literally, tags and all
  Ref<Object> placeholder;  // optional; shown while there is no text
  Ref<Object> caret;        // optional; a child of the label
  int characterLimit = 0;   // 0 for none

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  // Drops control characters and whatever is beyond the limit.
  void Text(std::string_view text);

  // The field that takes the keyboard, if any.
  static InputField* Editing();
  bool IsEditing() const { return Editing() == this; }
  void BeginEdit();
  void EndEdit();

  std::string Caption() const override { return text_; }
  void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Update() override;

 private:
  void TakeKeys();
  void Show();
  void BlinkCaret();

  std::string text_;
  double blinkStart_ = 0;
};

}  // namespace popcove
