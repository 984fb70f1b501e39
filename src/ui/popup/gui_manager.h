#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class SceneLoad;

// The one road by which popups and pages appear. It also changes scenes and answers the back key.
//
//   GUIManager::addPop<MessagePanel>().show("Sure?", {this, &Shop::OnAnswer});
//
// A class's template is "Prefabs/" and its name. The caller hands over the data in the same frame. Where nothing can be
// shown, the answer is a detached copy that never becomes active, so there is always something to hand it to.
// A close action is skipped once its owner is gone: one that must outlive its maker is Unowned.
class GUIManager final : public Component {
 public:
  // Popups that open at once

  template <class T>
  static T& addPop(const Action& closeAction = {}) {
    Log("addPop: " + getClassName<T>());
    return Open<T>(TemplateOf<T>(), closeAction);
  }
  template <class T>
  static T& addPopByName(const std::string& path, const Action& closeAction = {}) {
    Log("addPopByName: " + path);
    return Open<T>(Template(path), closeAction);
  }

  // Automatic popups. Each is shown by the close of the one queued before it; the first by the close of the oldest open
  // popup, or else as soon as both gates are open.

  template <class T>
  static T& addAutoPop(const Action& closeAction = {}) {
    Log("addAutoPop: " + getClassName<T>());
    return Queue<T>(TemplateOf<T>(), closeAction);
  }
  template <class T>
  static T& addAutoPopByName(const std::string& path, const Action& closeAction = {}) {
    Log("addAutoPopByName: " + path);
    return Queue<T>(Template(path), closeAction);
  }
  // Shows the head of the queue, whatever the gates say.
  static void popAuto();
  static void SetAutoPopState(bool on);
  // This gate also holds the back key.
  static void SetAutoPopStateWithGuide(bool on);
  // Destroys every queued popup, the one on screen too, without closing it.
  static void RemoveAllAutoPop();

  // Open popups

  // Oldest first.
  static std::vector<BasePop*> OpenPopups();
  static bool popIsEmpty() { return OpenPopups().empty(); }
  // Called by a closing popup.
  static void removePop(BasePop& pop);
  // These close the newest popup of exactly that class, and answer whether there was one.
  template <class T>
  static bool findRemovePop() {
    return findRemovePop(getClassName<T>());
  }
  template <class T>
  static bool findRemoveAutoPop() {
    return findRemoveAutoPop(getClassName<T>());
  }
  template <class T>
  static bool findRemove() {
    return findRemovePop<T>() || findRemoveAutoPop<T>();
  }

  // The main screen

  // Until the loading mask has covered the screen, the old page is still the current one.
  template <class T>
  static T& changeLayer(Action closeAction = {}, Action openCall = {}) {
    BaseLayer* page = changeLayer(getClassName<T>(), std::move(closeAction), std::move(openCall));
    return OrDetached<T>(page, TemplateOf<T>());
  }
  template <class T>
  static void addLayerBottom() {
    Log("addLayerBottom: " + getClassName<T>());
    Create(TemplateOf<T>(), _LayerBottomTrans);
  }
  template <class T>
  static void addLayerPlugin() {
    Log("addLayerPlugin: " + getClassName<T>());
    Create(TemplateOf<T>(), _LayerPluginTrans);
  }

  static void changeScene(SceneTypes target);
  static bool IsChangingScene() { return sceneAsync != nullptr; }

  // Guides. Their mask, "TutorialMask(Clone)", is one at a time below the scene's canvas: a later step changes it in
  // place. A tip is the text of a dialog block's one row.

  // Dims the screen and points the hand at the node; the tip, if any, goes in the upper box.
  static void AddGuideCanvasMask(Object& tNode, int dialogId = 0, int maskValue = kGuideDim);
  // The same with the tip in the lower bubble.
  static void AddGuideCanvasMask2(Object& tNode, int dialogId = 0, int maskValue = kGuideDim);
  // Dims the screen without a hand; a block is told line by line in the lower bubble, which calls `action` at its end.
  // Without a block nothing is told and `action` is never called.
  static void AddGuideCanvasMask(int dialogId = 0, int maskValue = kGuideDim, Action action = {});
  static void RemoveGuideCanvasMask();
  // The in-level spotlight on `node`, with the one line of block `dialogId` as its tip; `maskValue` is its dimming,
  // 0 to 255. A spotlight that is up already moves if it is already up.
  static void AddGuideCanvasRoundMask(int dialogId, int maskValue, Object& node);
  // A page of the story, for block `dialogId`. `action` runs when the player has read it.
  static void AddStoryGuidePrefabs(int dialogId, const Action& action = {});
  // Gives the node a canvas of its own at that order, which lifts it above the guide's mask and lets it take taps.
  // A node with a canvas of its own has that canvas raised instead.
  static void AddCanvasRaycaster(Object& rectTrans, int sortLayer);
  // Lets the node down again: a canvas of its own gets back exactly the sorting it had, one the guide gave goes.
  static void RemoveCanvasRaycaster(Object& rectTrans);
  // The first direct child of that name.
  static Object* GetTransform(const Object& check, std::string_view name);
  // Walks a path of direct children such as "Bottom/Shop" from the node, or from the scene's canvas.
  static Object* GetNodeTransformByPath(std::string_view name, const Object* currentNode = nullptr);
  // Puts the hand on the target again a moment later, once the target has slid into place.
  static Routine ShowFinger(Ref<Object> finger, Ref<Object> target);
  // The scene's main canvas, below which the guides draw.
  static Object* GuideCanvas();

  static constexpr int kGuideDim = 125;
  // Between the popups and a lifted node.
  static constexpr int kGuideMaskOrder = 100;
  static constexpr int kGuideNodeOrder = 101;

  static Template Load(const std::string& name) { return Template("Prefabs/" + name); }
  template <class T>
  static std::string getClassName() {
    return ClassName<T>();
  }
  static bool IsPointerOverUI();
  // Builds the roots, once in each scene.
  static void checkSetup();

  static inline Ref<GUIManager> ins;
  static inline Ref<Object> _LayerTrans;
  static inline Ref<Object> _LayerPluginTrans;
  static inline Ref<Object> _LayerBottomTrans;
  static inline Ref<Object> _PopTrans;
  static inline Ref<BaseLayer> sceneLayer;
  static inline bool isCanAutoPop = true;
  static inline bool isCanAutoPopGuide = true;

 private:
  using Popups = std::vector<Ref<BasePop>>;

  template <class T>
  static Template TemplateOf() {
    return Load(getClassName<T>());
  }
  template <class T>
  static T& Open(const Template& source, const Action& closeAction) {
    return PopupOrDetached<T>(OpenManual(source, closeAction), source, closeAction);
  }
  template <class T>
  static T& Queue(const Template& source, const Action& closeAction) {
    return PopupOrDetached<T>(_addAutoPop(source, closeAction), source, closeAction);
  }
  template <class T>
  static T& PopupOrDetached(BasePop* made, const Template& source, const Action& closeAction) {
    T& popup = OrDetached<T>(made, source);
    if (&popup != made) popup.onCloseAction.Add(closeAction);
    return popup;
  }
  template <class T>
  static T& OrDetached(Component* made, const Template& source) {
    T* typed = dynamic_cast<T*>(made);
    return typed ? *typed : Detached(source).GetOrAdd<T>();
  }

  static Object& Detached(const Template& source);
  static Object* Create(const Template& source, const Ref<Object>& root);
  static BasePop* _addPop(const Template& source, Action closeAction);
  static BasePop* OpenManual(const Template& source, Action closeAction);
  static BasePop* _addAutoPop(const Template& source, Action closeAction);
  static void PopAutoIfFree();
  static void ForgetDestroyed();
  static bool findRemovePop(const std::string& className);
  static bool findRemoveAutoPop(const std::string& className);
  static BaseLayer* changeLayer(const std::string& className, Action closeAction, Action openCall);
  static void ActivateLoadedScene();
  static void OnBackKey();
  static void Log(const std::string& text);

  void Update() override;
  void OnDestroy() override;

  static inline Ref<Object> _Loading;
  static inline Popups popLayers;      // on screen, oldest first
  static inline Popups autoPopLayers;  // the queue; its head stays in it while it shows
  static inline std::shared_ptr<SceneLoad> sceneAsync;
  // Pages being turned behind the loading mask. Automatic popups wait for the new page, whose guide may hold them.
  static inline int pagesTurning = 0;
};

}  // namespace popcove
