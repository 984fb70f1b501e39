// The popup in which the player types a name.
#include "content/avatar/portrait.h"
#include "content/kit/kit.h"
#include "ui/avatar/avatar.h"
#include "ui/avatar/editor_user_name.h"

namespace popcove {
namespace {

void BuildNameEditor(Object& root) {
  auto& popup = root.Add<EditorUserName>();
  auto panel = kit::Panel(root, {620, 590}, "Your Name");
  popup.closeButton = kit::CloseButton(panel);
  kit::Glow(panel, "Glow", {0, 116}, 260);
  // The portrait is just a picture here, so its response to taps is switched off.
  Portrait(panel, {0, 116}, 160)->canClick = false;
  // Takes the limit from Avatar, so the field and the avatar's code agree on the longest name.
  popup.inputField = kit::TextField(panel, "InputField", {0, -26}, 500, "Type a name", Avatar::kLongestName);
  // Bound here directly, not through a field of the popup. Button and popup live under the same
  // root.
  kit::Button(panel, "Confirm", {0, -158}, kit::kGreen, "OK")->onClick.Add({&popup, &EditorUserName::ClickConfirm});
}

const TemplateEntry kNameEditor("Prefabs/EditorUserName", BuildNameEditor);

}  // namespace
}  // namespace popcove
