/*
 * Fills two popups from text that show stores beforehand; popJudge reports whether any was stored,
 * and setup writes it to the label.
 */
#include "ui/popup/message_panel.h"

#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace popcove {

void MessagePanel::show(std::string text, Callback<bool> callBack) {
  content = std::move(text);
  _callBack = std::move(callBack);
}

void MessagePanel::setup() {
  if (okButton) okButton->onClick.Add({this, &MessagePanel::OnOkButtonClick});
  CloseOn(noButton);
  CloseOn(closeButton);
  if (!content->empty()) contentText->Text(*content);
}

void MessagePanel::OnOkButtonClick() {
  // Set before closing, because performClose hands this flag to the callback.
  isClickOk = true;
  close();
}

void MessagePanel::performClose() {
  BasePop::performClose();
  _callBack(isClickOk);
}

void PopCommon::setup() {
  tip->Text(*str);
  CloseOn(okBtn);
}

}  // namespace popcove
