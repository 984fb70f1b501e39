// The main screen's pages, other than the shop.
#include "map/main_screen/pages.h"

namespace popcove {
namespace {

void BuildMapPage(Object& root) { root.Add<MainSceneMapLayer>().mapScrollPre = Template("Prefabs/MapScroll"); }

void BuildRelicPage(Object& root) { root.Add<MainSceneAncientLayer>().layer = MainLayer::Ancient; }

// The island has no flag of its own: only the popups that suit any page open over it.
void BuildIslandPage(Object& root) {
  auto& page = root.Add<MainSceneIslandLayer>();
  page.layer = MainLayer::ANY;
  page.gameIsland = root.Add<GameIsland>();
}

const TemplateEntry kMapPage("Prefabs/MainSceneMapLayer", BuildMapPage);
const TemplateEntry kRelicPage("Prefabs/MainSceneAncientLayer", BuildRelicPage);
const TemplateEntry kIslandPage("Prefabs/MainSceneIslandLayer", BuildIslandPage);

}  // namespace
}  // namespace popcove
