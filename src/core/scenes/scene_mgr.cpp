/*
 * Swaps full-screen screens under one root and measures how the view compares with the reference
 * canvas. LoadScene prepares the new screen and records the pending change in pParam; Switch then
 * retires the old screen and makes the new one current. Without a listener that happens at once,
 * otherwise when SetProgress reports 1 or SwitchWithFade finishes. InitManager must first supply
 * the root nodes, which it does in OnCreate before its Start loads the first screen.
 */
#include "core/scenes/scene_mgr.h"

#include "core/events/dispatcher.h"
#include "core/media/res_manager.h"
#include "engine/app/input.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.3f;

CanvasGroup& Untouchable(Object& screen) {
  auto& group = screen.GetOrAdd<CanvasGroup>();
  group.Interactable(false);
  return group;
}

}  // namespace

// The state of a change between LoadScene and Switch. bLoadOver tells that the switch has been
// made or is under way, which keeps it from being started twice.
struct SceneMgr::SceneParam {
  Ref<Object> objNewScene;
  Ref<Object> objCurScene;
  std::string sNewSceneFile;
  std::string sCurSceneFile;
  bool bDestroy = true;
  bool bLoadOver = false;
  int nEffAni = 0;
};

StructWinScale SceneMgr::scale;
SceneMgr::SceneParam SceneMgr::pParam;

void SceneMgr::SetBasicValues(const Object& mainCanvas) {
  Vec2 view = Camera::View().Size() * kUnitsPerWorldUnit;
  width = view.x;
  height = view.y;
  // A canvas already follows the camera's zoom, so its reference size is measured as it lies in the world.
  Canvas::FollowCamera();
  Vec2 reference = Canvas::kReferenceSize * mainCanvas.WorldScale() * kUnitsPerWorldUnit;
  // A view 1080 units wide against a reference of 720 gives 1.5.
  scale.x = width / reference.x;
  scale.y = height / reference.y;
  scale.min = std::min(scale.x, scale.y);
  scale.max = std::max(scale.x, scale.y);
}

void SceneMgr::LoadScene(const std::string& path, bool destroyOld, ProgressListener listener, int effect) {
  DispatcherMgr::Clear();
  if (path.empty()) return;
  // A screen kept from earlier is used again; otherwise a new one is loaded.
  Object* screen = dictScene[path] ? dictScene[path].Get() : AddNode(path);
  if (!screen) return;
  screen->Active(true);
  screen->Parent(tfMainRoot.Get(), Keep::Local);
  screen->MoveToFirst();

  // A screen about to be destroyed is cleared from the dictionary, so the next load of its path
  // creates a new one.
  if (pParam.objCurScene) dictScene[pParam.sCurSceneFile] = destroyOld ? nullptr : pParam.objCurScene;
  pParam.objNewScene = screen;
  pParam.sNewSceneFile = path;
  pParam.bDestroy = destroyOld;
  // Read before the listener is moved from below.
  pParam.bLoadOver = !listener;
  pParam.nEffAni = effect;
  func_progress = std::move(listener);
  if (pParam.bLoadOver) Switch();
}

void SceneMgr::SetProgress(const std::string& info, float progress) {
  func_progress(info, progress);
  // Only a progress of exactly 1 completes the load, and a repeated 1 does not switch again.
  if (progress != 1 || pParam.bLoadOver) return;
  pParam.bLoadOver = true;
  Switch();
}

void SceneMgr::Switch() {
  if (!pParam.objNewScene) return;
  // Loading the current screen again leaves no old one, so it is neither destroyed nor hidden.
  Object* old = pParam.objCurScene == pParam.objNewScene ? nullptr : pParam.objCurScene.Get();
  if (old && pParam.bDestroy) {
    old->Destroy();
  } else if (old) {
    old->Active(false);
    // A kept screen waits, inactive, under the save node until its path is loaded again.
    old->Parent(tfSaveNode.Get(), Keep::Local);
  }
  pParam.objCurScene = pParam.objNewScene;
  pParam.sCurSceneFile = pParam.sNewSceneFile;
  sCurSceneName = pParam.objCurScene->Name();
}

void SceneMgr::SwitchWithFade() {
  if (!pParam.objNewScene || pParam.bLoadOver) return;
  // Set before the fade starts, so a progress of 1 arriving meanwhile cannot switch early.
  pParam.bLoadOver = true;
  CanvasGroup& incoming = Untouchable(*pParam.objNewScene);
  incoming.Alpha(0);
  Sequence fade(incoming);
  // The fades run in turn: 0.3 seconds out and 0.3 in, or just the fade in when there is no
  // current screen.
  if (pParam.objCurScene) fade.Append(Tweens::Fade(Untouchable(*pParam.objCurScene), 0, kFadeTime));
  fade.Append(Tweens::Fade(incoming, 1, kFadeTime)).OnComplete({&incoming, [&incoming] {
                                                                  incoming.Interactable(true);
                                                                  // The old screen is retired only now, as the fade
                                                                  // still needs it.
                                                                  Switch();
                                                                }});
}

Object* SceneMgr::AddNode(const std::string& path) { return LoadMgr::LoadRes(path, tfMainRoot.Get()); }

void InitManager::OnCreate() {
  Input::MultiTouch(false);
  SceneMgr::tfSaveNode = tfSaveNode;
  SceneMgr::tfMainRoot = tfMainRoot;
  SceneMgr::tfTopRoot = tfTopRoot;
  const Object* canvas = Object::Find("MainCanvas");
  if (!canvas) return Log::MissingResource("scene object", "MainCanvas");
  SceneMgr::SetBasicValues(*canvas);
}

void InitManager::Start() { SceneMgr::LoadScene(sLoadScene); }

void InitManager::Update() {
  if (DispatcherMgr::IsHaveM()) DispatcherMgr::EmitToMain();
}

}  // namespace popcove
