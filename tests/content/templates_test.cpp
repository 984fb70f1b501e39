#include "engine/scene/template.h"

#include "gameplay/board/wait_markers.h"
#include "gameplay/extras/flyers.h"
#include "gameplay/extras/special_bubbles.h"
#include "gameplay/level/palette.h"
#include "support/play_test.h"

namespace popcove {
namespace {

struct TemplatesTest : PlayTest {
  // The shelf is made in the game's scene, so that the launch does not take it away.
  void Launch() {
    Play("launch game");
    shelf = &Object::Create("Shelf");
    shelf->Active(false);
  }

  // Built under an inactive object, so that nothing starts without the data that its callers would give it.
  Object* Build(const Template& from) { return from ? Instantiate(from, shelf) : nullptr; }
  template <class T>
  T* Find(const Template& from) {
    Object* built = Build(from);
    return built ? built->GetInChildren<T>() : nullptr;
  }

  Object* shelf = nullptr;
};

TEST_F(TemplatesTest, EveryTemplateBuildsWithAllItsResources) {
  Launch();
  ASSERT_FALSE(Template::AllPaths().empty());
  for (const std::string& path : Template::AllPaths()) {
    EXPECT_NE(Build(Template(path)), nullptr) << path;
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{}) << path;
  }
}

// The special rules find their bubbles by these marks, and hang or misfire without them.
TEST_F(TemplatesTest, ThePaletteMarksItsSpecialKindsAsTheRulesExpect) {
  Launch();
  const LevelEditorBase& palette = *LevelEditorBase::THIS;
  std::vector<const ItemKind*> kinds;
  for (const auto* list : {&palette.items, &palette.expandItemKind}) {
    for (const ItemKind& kind : *list) kinds.push_back(&kind);
  }
  for (const ItemKind* kind : kinds) {
    SCOPED_TRACE(kind->id);
    bool isGhost = Find<FlyGhost>(kind->onDestroyEffect) != nullptr;
    auto* division = Find<BallDivision>(kind->onDestroyEffect);
    // A change of kind plays the burst again, which must not act a second time.
    if (kind->itemType == ItemTypes::Extra) {
      EXPECT_NE(kind->powerUp, Powerups::NONE);
      EXPECT_FALSE(isGhost || division);
    }
    // The boss's waves sort ghosts by the name of their overlay.
    EXPECT_EQ(isGhost, kind->prefab.Name().find("ghost") != std::string::npos);
    if (division) {
      EXPECT_NE(Find<WaitForAnimControl>(division->littleSliver), nullptr) << "the turn waits for slivers";
    }
    if (Find<BallBlackHole>(kind->prefab)) {
      EXPECT_EQ(kind->prefab.Name(), BallBlackHole::kOverlayName) << "slivers and ghosts avoid it by that name";
      EXPECT_EQ(kind->itemType, ItemTypes::Breakable);
      EXPECT_EQ(kind->GetNextBallAfterDestroy().id, kind->id) << "it swallows one shot after another";
    }
    // A centre takes its parent with it when it goes, so the template's root is a holder.
    if (Object* centre = kind->itemType == ItemTypes::Center ? Build(kind->prefab) : nullptr) {
      EXPECT_EQ(centre->Get<CenterObject>(), nullptr);
      EXPECT_NE(centre->GetInChildren<CenterObject>(), nullptr);
    }
  }
}

}  // namespace
}  // namespace popcove
