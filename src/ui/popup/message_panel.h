// The two plain popups: a question and a notice.
#pragma once

#include <optional>
#include <string>

#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Asks for a yes or a no. Any other way of closing it is a no.
class MessagePanel final : public BasePop {
 public:
  // An empty text leaves the template's own. The answer comes once the popup has closed.
  void show(std::string text, Callback<bool> callBack = {});
  void OnOkButtonClick();

  // A template may leave any of the buttons out.
  Ref<Button> okButton;
  Ref<Button> noButton;
  Ref<Button> closeButton;
  Ref<Label> contentText;

 private:
  bool popJudge() override { return content.has_value(); }
  void setup() override;
  void performClose() override;

  Callback<bool> _callBack;
  std::optional<std::string> content;
  bool isClickOk = false;
};

// A text and one button.
class PopCommon final : public BasePop {
 public:
  void show(std::string txt) { str = std::move(txt); }

  Ref<Label> tip;
  Ref<Button> okBtn;

 private:
  bool popJudge() override { return str.has_value(); }
  void setup() override;

  std::optional<std::string> str;
};

}  // namespace popcove
