/*
 * Keeps one shared reference to the field in edit, so beginning on one field first ends the other.
 * While a field is in edit, Update hands typed and erased characters to the text setter, which
 * filters, stores, redraws and tells the listeners. Ending redraws too, and raises its event last.
 */
#include "engine/widgets/input_field.h"

#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "engine/draw/label.h"

namespace popcove {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretGap = 3;

Ref<InputField>& Focus() { return Immortal<Ref<InputField>>(); }

bool IsControlCharacter(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

}  // namespace

InputField* InputField::Editing() { return Focus().Get(); }

void InputField::Text(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControlCharacter);
  // Counted in code points, not bytes: with a limit of 2, "né!" keeps "né", which is three bytes
  // long.
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  std::string accepted = EncodeUtf8(characters);
  if (accepted == text_) return;
  text_ = accepted;
  Show();
  onValueChanged.Raise(accepted);
}

void InputField::BeginEdit() {
  if (IsEditing() || !IsUsable()) return;
  if (InputField* other = Editing()) other->EndEdit();
  Focus() = this;
  Show();
}

void InputField::EndEdit() {
  if (!IsEditing()) return;
  // Cleared before the event, so that a listener that calls EndEdit again returns at once.
  Focus() = nullptr;
  Show();
  onEndEdit.Raise(std::string(text_));
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void InputField::Update() {
  if (!IsEditing()) return;
  // Keys come first, so that characters typed in the same frame as Enter are kept.
  TakeKeys();
  BlinkCaret();
  bool pressedElsewhere = Input::PointerPressed() && !IsPressed();
  if (pressedElsewhere || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Back) || !IsUsable()) EndEdit();
}

void InputField::TakeKeys() {
  if (!Input::TypedText().empty()) Text(text_ + Input::TypedText());
  if (Input::KeyPressed(Key::Erase) && !text_.empty()) {
    // Decoded so that a whole code point goes, not just its last byte.
    std::u32string characters = DecodeUtf8(text_);
    characters.pop_back();
    Text(EncodeUtf8(characters));
  }
}

void InputField::Show() {
  if (label) {
    label->ColorTags(false);
    label->Text(text_);
  }
  // It stays while the caret waits in an empty field, so that the player sees what to type there.
  if (placeholder) placeholder->Active(text_.empty());
  // Restarts the blink, so that the caret shows for the first half period after a change.
  blinkStart_ = Time::Now();
  BlinkCaret();
}

void InputField::BlinkCaret() {
  if (!caret || !label) return;
  caret->Active(IsEditing() && std::fmod(Time::Now() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!caret->Active()) return;
  Rect box = label->Self().LocalRect();
  caret->LocalPosition({(text_.empty() ? box.min.x : label->TextRect().max.x) + kCaretGap, box.Center().y});
}

}  // namespace popcove
