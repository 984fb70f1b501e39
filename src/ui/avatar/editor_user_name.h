#pragma once

#include <string>

#include "ui/popup/base_pop.h"

namespace popcove {

class InputField;

// Asks for the player's name. However it is closed, it keeps what was typed, and the player has a name afterwards.
class EditorUserName final : public BasePop {
 public:
  void ClickConfirm() { close(); }

  Ref<Button> closeButton;
  Ref<InputField> inputField;

 private:
  void setup() override;
  void performClose() override;

  void End_Value(const std::string& text);

  std::string user_name;
};

}  // namespace popcove
