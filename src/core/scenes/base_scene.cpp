/*
 * Runs the steps that scenes share: creating the GlobalMaster if none exists, publishing the
 * scene's shot controller and letting the process manager check the active scene. The start and
 * game scenes call the base Start first, then set their type and music; the game scene also resets
 * its boosts and battle data.
 */
#include "core/scenes/base_scene.h"

#include <cctype>

#include "core/media/music_base.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "engine/scene/scenes.h"
#include "gameplay/extras/boost_variables.h"
#include "gameplay/level/battle_data.h"
#include "meta/ads/ad_manager.h"
#include "ui/guide/process_mgr.h"

namespace popcove {
namespace {

void PlayMusic(MusicBase::Type type) {
  if (MusicBase::instance) MusicBase::instance->Play(type);
}

}  // namespace

bool BaseScene::IsScene(SceneTypes mask) {
  std::string name = SceneName();
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // The name was lowered to match enumerators such as start and game; a name that matches none
  // counts as ANY.
  SceneTypes active = ParseEnum<SceneTypes>(name).value_or(SceneTypes::ANY);
  // True when the active scene adds no bit that the mask lacks.
  return (active | mask) == mask;
}

const std::string& BaseScene::SceneName() { return Scenes::ActiveName(); }

void BaseScene::OnCreate() {
  shotController = _shotController;
  // Later scenes find the instance and create nothing.
  if (!GlobalMaster::instance) Instantiate(globalMaster);
}

void BaseScene::OnDestroy() { shotController = nullptr; }

void BaseScene::Start() { Global::gProcessMgr->CheckAndExecute(Scenes::ActiveIndex()); }

void StartScene::Start() {
  BaseScene::Start();
  sceneType = SceneTypes::start;
  PlayMusic(MusicBase::Type::Start);
}

void GameScene::Start() {
  BaseScene::Start();
  BoostVariables::ResetBoosts();
  sceneType = SceneTypes::game;
  PlayMusic(MusicBase::Type::Game);
  AdManager::ShowBannerIfAllowed();
  BattleData::reset();
}

}  // namespace popcove
