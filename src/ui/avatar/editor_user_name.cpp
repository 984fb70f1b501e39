#include "ui/avatar/editor_user_name.h"

#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "ui/avatar/avatar.h"

namespace popcove {

void EditorUserName::setup() {
  CloseOn(closeButton);
  inputField->onEndEdit.Add({this, &EditorUserName::End_Value});
  inputField->BeginEdit();
}

void EditorUserName::End_Value(const std::string& text) {
  Log::Info("文本内容:{}", text);
  user_name = Trim(text);
}

void EditorUserName::performClose() {
  // The back key closes the popup before the field has heard of it.
  inputField->EndEdit();
  if (!user_name.empty()) {
    DB::User_->Name(user_name);
  } else if (DB::User_->Name().empty()) {
    DB::User_->Name(Avatar::kGuestName);
  }
  BasePop::performClose();
}

}  // namespace popcove
