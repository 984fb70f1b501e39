/*
 * Tests the avatar's items, from the lists and tables behind them to the model that wears them on
 * screen. Every test starts on the running main scene. Some ask Avatar directly, while others
 * change the player's record or tap through popups and then look at the red dot or the shared
 * model. The waits between commands give popups time to open and close before the state is read.
 */
#include "ui/avatar/avatar.h"

#include "core/scenes/base_scene.h"
#include "core/util/table.h"
#include "data/config/feature_tables.h"
#include "data/config/map_node_info.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "gameplay/aim/launcher_show.h"
#include "support/play_test.h"
#include "ui/avatar/head_info.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item_equip.h"

namespace popcove {
namespace {

using enum MyItemType;

class AvatarTest : public PlayTest {
 protected:
  AvatarTest() { Play("launch main\nwait 3"); }
};

TEST_F(AvatarTest, ListsWhatIsOwnedFirstInTheOrderItWasWon) {
  // Set out of numeric order on purpose: 203 must stay ahead of 201, while the unowned 202 and 204
  // follow by id.
  DB::User_->BagClothes.Set({203, 201});
  std::vector<std::pair<int, bool>> listed;
  for (const Avatar::Item& item : Avatar::ItemsOf(Cloth)) listed.emplace_back(item.id, item.has);
  EXPECT_EQ(listed, (decltype(listed){{203, true}, {201, true}, {202, false}, {204, false}}));
}

TEST_F(AvatarTest, AnUnknownIdIsShownAsTheNearestOfItsOwnKind) {
  EXPECT_EQ(Avatar::NearestId(Head, 403), 403);
  EXPECT_EQ(Avatar::NearestId(Head, 304), 401);
  EXPECT_EQ(Avatar::NearestId(Cloth, 301), 204);
  // INT_MIN catches a distance computed in plain int, since 301 - INT_MIN overflows.
  EXPECT_EQ(Avatar::NearestId(Launcher, INT_MIN), 301);
}

TEST_F(AvatarTest, WhatIsNotOwnedAtFirstIsInTheGiftBoxThatItsHintNames) {
  std::vector<cf_mapNodeInfo> nodes;
  ASSERT_TRUE(LoadTable("Json/cf_mapNodeInfo", nodes));
  for (MyItemType kind : {Cloth, Launcher, Head}) {
    for (const Avatar::Item& item : Avatar::ItemsOf(kind)) {
      if (item.has) continue;
      // Looks for the map node whose box awards exactly this item; a node without a box is passed
      // over before its reward id is used.
      auto node = std::ranges::find_if(nodes, [&](const cf_mapNodeInfo& candidate) {
        return candidate.isHaveBox && RewardBoxDataManager::getRewardsById(candidate.boxRewardId).Get(kind) == item.id;
      });
      ASSERT_NE(node, nodes.end()) << item.id;
      // The word "level " and the full stop pin the whole number, so a hint for level 15 cannot
      // pass for level 5.
      EXPECT_TRUE(item.cfg->descNo.ends_with("level " + std::to_string(node->nodeValue) + ".")) << item.id;
    }
  }
}

TEST_F(AvatarTest, TheRedDotStaysUntilEveryNewKindHasBeenLookedAt) {
  Ref<Image> dot = Object::FindOfType<HeadInfo>()->red;
  EXPECT_FALSE(dot->Active());
  DB::User_->addItems({{Cloth, 202}, {Head, 402}});
  EXPECT_TRUE(dot->Active());
  Play("tap HeadInfo\nwait 0.5");
  // Two kinds are new, and after the first tap one of them has still not been looked at.
  EXPECT_TRUE(dot->Active());
  Play("tap HeadInfo\nwait 0.5");
  EXPECT_FALSE(dot->Active());
}

TEST_F(AvatarTest, TheModelMakesWayForOtherPopupsAndComesBackInWhatWasTriedOn) {
  Ref<ShotControll3D> model = BaseScene::shotController;
  Play("tap HeadInfo\nwait 0.5\ntap List/204");
  // Each opener puts another popup over the avatar's; going back must return the model still
  // wearing 204, the item tried on but not confirmed.
  for (std::string opener : {"HeadInfo", "EditName"}) {
    Play("tap " + opener + "\nwait 0.5");
    EXPECT_FALSE(model->Active()) << opener;
    Play("back\nwait 0.5");
    EXPECT_TRUE(model->Active()) << opener;
    EXPECT_EQ(model->heroine->Skin(), "204") << opener;
  }
  // This last step back closes the avatar popup itself, so the model goes away.
  Play("back\nwait 0.1");
  EXPECT_FALSE(model->Active());
}

TEST_F(AvatarTest, OneRevealAfterAnotherPresentsItsPrizeOnTheModel) {
  Ref<ShotControll3D> model = BaseScene::shotController;
  GUIManager::addPop<ShowGetItemEquip>().show(Launcher, 303);
  // Both are requested before any frame runs, yet the second has to wait its turn: the launcher's
  // 303 is presented first, and the cloth's 202 after "Great!" closes that popup.
  GUIManager::addAutoPop<ShowGetItemEquip>().show(Cloth, 202);
  Play("wait 1.5");
  EXPECT_TRUE(model->machine->IsRunning());
  EXPECT_EQ(model->machine->Skin(), "303");
  Play("tap Great!\nwait 1.5");
  EXPECT_TRUE(model->heroine->IsRunning());
  EXPECT_EQ(model->heroine->Skin(), "202");
  // Ends the second reveal without a tap; the model must be put away on this path as well.
  GUIManager::RemoveAllAutoPop();
  Play("wait 0.1");
  EXPECT_FALSE(model->Active());
}

}  // namespace
}  // namespace popcove
