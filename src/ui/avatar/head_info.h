#pragma once

#include <vector>

#include "core/events/event_bus.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;

// The player's portrait, with a red dot while there is equipment that they have not looked at.
class HeadInfo final : public Component {
 public:
  enum class RedCheckType { Head, Cloth, Launcher };

  bool canClick = true;
  bool isShowHeadChoose = false;  // a press opens the heads, not the costumes
  Ref<Button> btn;
  Ref<Image> head;
  Ref<Image> red;
  std::vector<RedCheckType> redCheckTypes;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void refresh(EEvent::Param);
  void redCheck(EEvent::Param);
  void btnClick();
};

}  // namespace popcove
