/*
 * Builds the node of one level and draws it from the player's progress in the Level record. Init
 * creates the node with its decoration and gift box; Start then hides the stars and calls Show,
 * which sets lock, number and background. For a passed level Show also starts ShowStars, which
 * first draws the old star count and then lets it grow to the new one. A click ends in
 * OpenStarPanel, which leads to the start panel or, with no lives left, to the one for buying
 * them.
 */
#include "map/levels/map_node.h"

#include "core/media/sound_base.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_element_node.h"
#include "map/levels/map_gift_box_node.h"
#include "map/levels/map_page.h"
#include "meta/lives/physical_mgr.h"
#include "ui/panels/buy_life_panel.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kGrowthDelay = 0.5f;
constexpr float kStarGlowTime = 0.3f;

enum class StarLook { Hidden, Glowing, Shown };

void ShowStar(Object& star, StarLook look) {
  star.Active(look != StarLook::Hidden);
  // A glowing star stays active with only its own image off, because the glow is its child and
  // would be hidden along with it.
  star.Get<Image>()->Enabled(look == StarLook::Shown);
  star.Child(0).Active(look == StarLook::Glowing);
}

}  // namespace

MapNode* MapNode::Init(MapPage& page, const cf_mapNodeInfo& info, Object& levelSlot, Object& elementSlot,
                       Callback<MapNode&> select) {
  const Template source(fmt::format("Prefabs/{}", NameOf(static_cast<NodeTypeEnum>(info.nodeType))));
  MapNode* node = source.Exists() ? Instantiate<MapNode>(source, &levelSlot) : nullptr;
  if (!node) {
    Log::Error(" 加载关卡类型预制体失败 nodeType: {}", info.nodeType);
    return nullptr;
  }
  node->mapNodeInfo = info;
  node->levelInfo = DB::Level_->GetLevelInfo(info.nodeValue);
  node->OnSelect = std::move(select);
  if (info.isHaveBox == 1) node->AddGiftBox(page);
  node->AddElement(elementSlot);
  return node;
}

// Each failure is logged and leaves mapGiftBoxNode null, so the node works without a box and later
// uses must check for null.
void MapNode::AddGiftBox(MapPage& page) {
  const Template source("Prefabs/giftBox");
  if (!source.Exists()) return Log::Error(" 加载宝箱预制体失败 nodeifno id: {}", mapNodeInfo.id);
  Object* slot = page.GetBoxTransform();
  if (!slot) return Log::Error(" 获取宝箱父节点失败 nodeifno id: {}", mapNodeInfo.id);
  mapGiftBoxNode = Instantiate<MapGiftBoxNode>(source, slot);
  if (!mapGiftBoxNode) return Log::Error(" 获取宝箱脚本失败 {}", mapNodeInfo.id);
  mapGiftBoxNode->Init(mapNodeInfo);
}

void MapNode::AddElement(Object& slot) {
  const cf_mapElement* element = FindRow(MapGlobal::instance().cf_MapElements, mapNodeInfo.elementId);
  if (!element) return Log::Error(" 获取元素信息失败 element id: {}", mapNodeInfo.elementId);
  const Template source("Prefabs/MapElement");
  if (!source.Exists()) return Log::Error(" 加载元素预制体失败 element id: {}", element->id);
  mapElementNode = Instantiate<MapElementNode>(source, &slot);
  if (!mapElementNode) return Log::Error(" 获取元素脚本失败 element id: {}", element->id);
  mapElementNode->Init(mapNodeInfo, *element, levelInfo);
}

void MapNode::Destroy() {
  // The decoration and the box hang in slots of the page, not below the node, and would stay
  // behind if only the node were destroyed.
  if (mapElementNode) mapElementNode->Destroy();
  if (mapGiftBoxNode) mapGiftBoxNode->Destroy();
  Self().Destroy();
}

void MapNode::Start() {
  // Until this is set OnEnable starts no stars, which leaves the first run to Show.
  hasStarted_ = true;
  clickButton->onClick.Add({this, &MapNode::OnClickButtonCall});
  ShowStarsInit();
  Show();
}

// A page that scrolls out of view ends its routines, perhaps before the stars were up.
void MapNode::OnEnable() {
  if (hasStarted_ && LevelId() < DB::Level_->openLevelId) StartRoutine(ShowStars());
}

// The button and the page refer back to the node, which would keep all three in memory for as long as the scene.
void MapNode::OnDestroy() {
  clickButton = nullptr;
  OnSelect = nullptr;
}

void MapNode::Show() {
  // Set before the return below, because a click reads the lock on nodes of other types too.
  isLock = MapGlobal::BestLevel() < LevelId();
  if (!IsLevelNode(mapNodeInfo, LevelId())) return;
  const int headLevel = DB::Level_->openLevelId;
  // During playback the head may stand one level behind the best. With the head on 7 and a best
  // level of 8, nodes up to 6 are passed, while 7 and 8 are open but show no stars yet.
  const bool isPassed = !isLock && LevelId() < headLevel;
  const bool isPlain = Is(NodeTypeEnum::LevelNormal);
  const bool showsBoss = Is(NodeTypeEnum::LevelBoss) && !mapNodeInfo.bossIcon.empty() && LevelId() > headLevel;

  // The other types have a picture of their own in place of the lock, and of the number until they are passed.
  levelText->Text(std::to_string(LevelId()));
  levelText->Active(isPassed || (!isLock && isPlain));
  lockImageObj->Active(isLock && isPlain);
  starsObj->Active(isPassed);
  bgImage->Picture(lockBg);
  if (bossImage) bossImage->Active(showsBoss);
  if (bossImage && showsBoss) bossImage->Picture("BossIcon/" + mapNodeInfo.bossIcon);

  if (isPassed) StartRoutine(ShowStars());
  // This is how the head finds its place: the call goes through the page to the scroll, which puts
  // the head here or walks it over.
  if (!isLock && LevelId() == headLevel) OnSelect(*this);
}

void MapNode::ShowStarsInit() {
  for (const Ref<Object>& star : lstStars) ShowStar(*star, StarLook::Hidden);
}

Routine MapNode::ShowStars() {
  // Read before the wait, because the map's playback clears the mark in the next frame.
  const bool hasGrown = LevelId() == DB::Level_->starChangeLevelId;
  // A level that went from 1 star to 3 shows one star at once; after the delay the loop skips that
  // one and lights the other two in turn.
  const int before = hasGrown ? DB::Level_->starChangeBeforCount : levelInfo->starCount;
  ShowBgWithStart(before);
  // The count is capped at kAllStars and not at the list's size, so lstStars needs at least three
  // entries.
  for (int i = 0; i < std::min(before, kAllStars); ++i) ShowStar(*lstStars[i], StarLook::Shown);
  co_await NextFrame();
  if (mapElementNode) mapElementNode->Show(before, false);
  if (!hasGrown) co_return;

  co_await Seconds(kGrowthDelay);
  ShowBgWithStart(levelInfo->starCount);
  if (mapElementNode) mapElementNode->Show(levelInfo->starCount, true);
  for (int i = 0; i < std::min(levelInfo->starCount, kAllStars); ++i) {
    if (lstStars[i]->Active()) continue;
    ShowStar(*lstStars[i], StarLook::Glowing);
    co_await Seconds(kStarGlowTime);
    ShowStar(*lstStars[i], StarLook::Shown);
  }
}

void MapNode::ShowBgWithStart(int stars) {
  if (stars == kAllStars) {
    bgImage->Picture(fullStarBg);
  } else if (LevelId() != DB::Level_->openLevelId) {
    bgImage->Picture(notFullBg);
  }
}

void MapNode::OnClickButtonCall() {
  SoundBase::Play(&SoundBase::turret);
  Log::Info(" level id  {}", LevelId());
  if (isLock) return Log::Info(" level id  {} is lock", LevelId());
  OpenStarPanel(false);
}

void MapNode::OpenStarPanel(bool isAuto) {
  // Opening by hand uses up the mark as well, so a playback that has yet to read it will not open
  // a level by itself.
  DB::Level_->isNeedAutoPlay = false;
  // The choice is recorded before the lives are checked, so it stands even when the panel for
  // buying lives comes up instead.
  InitScript::SetOpenLevel(LevelId());
  InitScript::SetOpenLevelNodeInfo(mapNodeInfo);
  InitScript::SetCurrentChapter(LevelId());
  if (!isAuto && PhysicalMgr::GetPhysical() <= 0) {
    GUIManager::addPop<BuyLifePanel>();
    return;
  }
  StartPanel& panel = isAuto ? GUIManager::addAutoPop<StartPanel>() : GUIManager::addPop<StartPanel>();
  panel.show(LevelId(), true);
}

}  // namespace popcove
