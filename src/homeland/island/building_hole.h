#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "homeland/island/island_data.h"

namespace popcove {

class Button;

// A spot on a neighbour's island where some of their coins may lie buried.
class IslandBuildingHole final : public Component {
 public:
  static IslandBuildingHole* create(Object& pa, std::shared_ptr<Homeland::UserData> userdata, IslandItems items);

  Ref<Button> findBtn;
  Ref<Object> findingObj;  // the digging
  Ref<Object> tagObj;      // the marker
  // What is left in its place.
  Template treasure;
  Template emptyPit;

 private:
  void findBtnClick();
  void gotItem();
  void close() { Active(false); }

  IslandItems items;
  std::shared_ptr<Homeland::UserData> userdata;
};

}  // namespace popcove
