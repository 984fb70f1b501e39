#pragma once

#include <map>
#include <string>

#include "engine/scene/template.h"

namespace popcove {

// The screen against the layout's reference size.
struct StructWinScale {
  float x = 0;
  float y = 0;
  float min = 0;
  float max = 0;
};

// Swaps whole screens, made from templates, inside one scene, and keeps the factors that fit dialogs to the screen.
class SceneMgr {
 public:
  using ProgressListener = Callback<const std::string&, float>;

  static void SetBasicValues(const Object& mainCanvas);

  // The old screen is destroyed, or kept hidden for its next turn. With a listener the switch waits for a progress of
  // 1. An empty path loads nothing.
  static void LoadScene(const std::string& path, bool destroyOld = true, ProgressListener listener = {},
                        int effect = 0);
  static void SetProgress(const std::string& info, float progress);
  // Completes a waiting switch with a fade.
  static void SwitchWithFade();

  template <class T>
  static T* AddNode(const std::string& path) {
    Object* node = AddNode(path);
    return node ? node->Get<T>() : nullptr;
  }
  static Object* AddNode(const std::string& path);

  static inline Ref<Object> tfSaveNode;  // holds the hidden screens
  static inline Ref<Object> tfMainRoot;  // holds the current one
  static inline Ref<Object> tfTopRoot;   // holds flying rewards
  static inline std::string sCurSceneName;
  // The camera's view, in hundredths of a world unit.
  static inline float width = 0;
  static inline float height = 0;
  // All zero until an InitManager has been created.
  static StructWinScale scale;

 private:
  struct SceneParam;

  static void Switch();

  static SceneParam pParam;
  static inline ProgressListener func_progress;
  static inline std::map<std::string, Ref<Object>> dictScene;
};

// Sets the screen switcher up for its scene and runs the dispatcher's per-frame work.
class InitManager : public Component {
 public:
  Ref<Object> tfSaveNode;
  Ref<Object> tfMainRoot;
  Ref<Object> tfTopRoot;
  std::string sLoadScene;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
};

}  // namespace popcove
