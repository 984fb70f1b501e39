// The manager's roots, pages, scene changes and the back key. The popups' lists are in popup_queue.cpp.
#include "ui/popup/gui_manager.h"

#include <optional>

#include "core/scenes/base_scene.h"
#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/pointer.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/game_event.h"
#include "meta/ads/ad_manager.h"
#include "ui/panels/setting_panel.h"
#include "ui/popup/loading_mask.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

// Higher orders draw in front: popups cover the bottom bar, which covers the side buttons.
constexpr int kPluginOrder = 10;
constexpr int kBottomOrder = 20;
constexpr int kPopOrder = 30;
constexpr float kPageFadeTime = 0.45f;
constexpr float kSceneFadeTime = 1;
constexpr float kInFrontOfLauncher = 10;

// Without an order it is drawn with the scene's canvas.
Object& createTrans(std::string name, Object& parent, std::optional<int> sortLayer = {}) {
  Object& root = parent.AddChild(std::move(name));
  root.Stretch();
  if (sortLayer) GUIManager::AddCanvasRaycaster(root, *sortLayer);
  return root;
}

}  // namespace

void GUIManager::checkSetup() {
  // Once the roots stand this returns at once, so callers can run it before each use. If either
  // canvas is missing nothing is built, and a later call tries again.
  if (ins || Scenes::IsUnloading()) return;
  Object* loading = Object::Find("CanvasLoading");
  Object* canvas = Object::Find(BaseScene::IsScene(SceneTypes::game) ? "CanvasMenu" : "Canvas");
  if (!loading || !canvas) return;
  _Loading = loading->Child(0);
  Object& root = createTrans("GUIManager", *canvas);
  ins = root.Add<GUIManager>();
  _LayerTrans = createTrans("layer", root);
  _LayerPluginTrans = createTrans("layerPlugin", root, kPluginOrder);
  _LayerBottomTrans = createTrans("layerBottom", root, kBottomOrder);
  _PopTrans = createTrans("pop", root, kPopOrder);
  // In a level the popups stand in front of the heroine and her launcher.
  if (BaseScene::IsScene(SceneTypes::game) && ShotControll3D::instance) {
    // A smaller depth is nearer: a launcher at depth 50 puts the popups at 40.
    _PopTrans->Depth(ShotControll3D::instance->Self().Depth() - kInFrontOfLauncher);
  }
}

void GUIManager::OnDestroy() {
  // These statics would outlive the scene. A load left in sceneAsync would make changeScene refuse
  // every later request, and a leftover page count would keep holding automatic popups back.
  ins = nullptr;
  _LayerTrans = _LayerPluginTrans = _LayerBottomTrans = _PopTrans = nullptr;
  sceneLayer = nullptr;
  popLayers.clear();
  autoPopLayers.clear();
  sceneAsync = nullptr;
  pagesTurning = 0;
}

Object* GUIManager::Create(const Template& source, const Ref<Object>& root) {
  checkSetup();
  // The null answer is what makes the templates in the header fall back to a detached copy.
  if (!root || Scenes::IsUnloading()) return nullptr;
  // The copy fills the screen before its template lays anything out in it.
  if (!source.Exists()) return Instantiate(source);
  auto buildStretched = [&source](Object& copy) {
    copy.Stretch();
    source.BuildInto(copy);
  };
  return Instantiate(Template(source.Path(), buildStretched), root.Get());
}

Object& GUIManager::Detached(const Template& source) {
  Object& copy = Object::Create(source.Name());
  // Switched off before it is built, so its components do not wake. Destroyed straight away, it
  // still lasts to the end of the frame, long enough for the caller to hand over its data.
  copy.Active(false);
  source.BuildInto(copy);
  copy.Destroy();
  return copy;
}

BaseLayer* GUIManager::changeLayer(const std::string& className, Action closeAction, Action openCall) {
  BaseLayer* current = sceneLayer.Get();
  // Asking for the page already on screen returns it as it is; neither action is kept or run.
  if (current && ClassName(typeid(*current)) == className) return current;
  Log("changeLayer: " + className);
  Object* copy = Create(Load(className), _LayerTrans);
  Ref<BaseLayer> page = copy ? copy->Get<BaseLayer>() : nullptr;
  if (!page) return nullptr;
  page->onCloseAction.Add(std::move(closeAction));

  // The order matters: the old page closes first, then the new one becomes current and opens,
  // which records its flag in LayerNow. The action belongs to the new page and is skipped if that
  // page is gone.
  Action turnPage{page, [page, openCall = std::move(openCall)] {
                    if (sceneLayer) sceneLayer->close({});
                    page->Active(true);
                    sceneLayer = page;
                    page->open(openCall);
                  }};
  if (current) {
    // The new page is built now but stays hidden until the mask covers the screen. The count goes
    // up here and comes down when the mask has finished; that callback is Unowned, so no page's
    // end can keep it from running. Only then may a waiting automatic popup appear.
    page->Active(false);
    ++pagesTurning;
    LoadingMask::showAndHide(kPageFadeTime, turnPage, Unowned([] {
                               --pagesTurning;
                               PopAutoIfFree();
                             }));
  } else {
    turnPage();
  }
  return page.Get();
}

void GUIManager::changeScene(SceneTypes target) {
  // One change at a time: while a load is pending, further requests are refused, not queued.
  if (target == SceneTypes::ANY || sceneAsync) return Log::Error("SceneTypes.ANY can't load or have Scene is loading");
  checkSetup();
  // Loading starts at once, but the scene is held back until ActivateLoadedScene lets it in,
  // behind the mask or the loading picture.
  sceneAsync = Scenes::LoadHeldBack(NameOf(target));
  if (target != SceneTypes::game) {
    AdManager::HideAnyBanner();
    return LoadingMask::showAndHide(kSceneFadeTime, ActivateLoadedScene);
  }

  auto showPicture = [] {
    if (_Loading) _Loading->Active(true);
  };
  auto enterLevel = [] {
    if (_Loading && BaseScene::IsScene(SceneTypes::game)) _Loading->Active(false);
    ActivateLoadedScene();
  };
  // On the way into a level the picture goes up first, and the scene is let in by the second
  // callback. If the current scene is itself a level, the picture comes down just before that.
  LoadingMask::showAndHide(kSceneFadeTime, showPicture, enterLevel);
}

void GUIManager::ActivateLoadedScene() {
  // Empties sceneAsync as it takes the load, so a second call does nothing and changeScene accepts
  // requests again.
  if (auto load = std::exchange(sceneAsync, nullptr)) load->AllowActivation();
}

void GUIManager::Update() {
  if (Input::KeyPressed(Key::Back) && isCanAutoPopGuide) OnBackKey();
}

void GUIManager::OnBackKey() {
  // The list runs oldest first, so the newest popup gets the key and may answer it in its own way.
  if (std::vector<BasePop*> open = OpenPopups(); !open.empty()) return open.back()->onBackKey();
  if (BaseScene::IsScene(SceneTypes::game)) {
    // A won level's celebration leads to its win panel by itself, and there is nothing to pause in it.
    if (GameEvent::IsWinDecided()) return;
    return addPop<SettingPanel>().show(SceneTypes::game);
  }
  // Outside a level, with no popup open, the key asks before quitting; a no does nothing here.
  addPop<MessagePanel>().show("Are you sure you want to quit?", [](bool yes) {
    if (yes) App::Quit();
  });
}

bool GUIManager::IsPointerOverUI() { return Pointer::IsOverUi(); }

void GUIManager::Log(const std::string& text) { Log::Info("==========>>>GUIManager: {}", text); }

}  // namespace popcove
