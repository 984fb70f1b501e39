/*
 * Builds a small scene and a picture popup for guide tests and swaps the guide's three tables for
 * JSON that a test passes in. A test first sets any saved place, then calls Launch, which lays the
 * tables over the real ones before the scene starts and the guide reads them. After that it drives
 * the guide by taps or by direct calls to the manager, and checks the mask, the popup gate, the
 * position and the saved record. The helpers look these up anew on each call, so they can be used
 * before and after a step.
 */
#pragma once

#include <string>
#include <string_view>

#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "data/records/old_data_manager.h"
#include "engine/scene/scenes.h"
#include "support/play_test.h"
#include "ui/guide/dialog_view.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

// A screen with a few buttons for guides to point at, and guide tables of the test's own.
//
//   Canvas/Bottom/Shop, Canvas/Bottom/Other, Canvas/Hidden (inactive)
class GuideTest : public PlayTest {
 protected:
  // Tests write this number by hand as the sceneId of their process rows, so a change here must be
  // made there too.
  static constexpr int kSceneIndex = 7;
  // Rows that share a blockid are the lines of one block: block 3 takes two taps to get through,
  // the others one.
  static constexpr std::string_view kDialogs = R"([
    {"blockid": 1, "content": "Tap the shop."},
    {"blockid": 2, "content": "Hello there"},
    {"blockid": 3, "content": "One"}, {"blockid": 3, "content": "Two"},
    {"blockid": 4, "content": "Below the hand."}
  ])";

  GuideTest() : PlayTest({}, Guides::Shown) {
    // Static, so each entry is registered once although the fixture is built again for every test.
    // The lambdas capture nothing and so keep no hold on the first fixture.
    static const SceneEntry kGuided("guided", kSceneIndex, [](Object& scene) {
      Object& canvas = BuildSceneBasics(scene).canvas;
      auto bottom = kit::Group(canvas, "Bottom", {0, -400}, {700, 200});
      kit::Button(bottom, "Shop", {-150, 0}, kit::kGreen, "Shop");
      kit::Button(bottom, "Other", {150, 0}, kit::kBlue, "Other");
      kit::Group(canvas, "Hidden", {0, 300}, {100, 100}).Hidden();
      scene.AddChild("Scene").Add<BaseScene>();
    });
    // A picture step gives only the last part of this path in its valueStr.
    static const TemplateEntry kPicture("Prefabs/Tutorial/TestPicture", [](Object& root) {
      auto& popup = root.Add<TutorialPanel>();
      popup.closeButton = kit::Button(root, "Close", {}, kit::kGreen, "Close");
    });
  }

  // Before the launch: the saved place, or none for a new player.
  void Launch(std::string_view processes, std::string_view steps, std::string_view dialogs = kDialogs) {
    driver.OverlayFile("Json/Process.json", std::string(processes));
    driver.OverlayFile("Json/ProcessDetail.json", std::string(steps));
    driver.OverlayFile("Json/DialogData.json", std::string(dialogs));
    Play("launch guided\nwait 0.1");
  }

  static ProcessMgr& Guide() { return *Global::gProcessMgr; }
  static Object* Mask() { return Object::Find("TutorialMask(Clone)"); }
  // Null when there is no mask, no such part, or the part is inactive, so a false answer alone
  // does not prove that the mask is up.
  static Object* MaskPart(std::string_view name) {
    Object* mask = Mask();
    Object* part = mask ? GUIManager::GetTransform(*mask, name) : nullptr;
    return part && part->ActiveInHierarchy() ? part : nullptr;
  }
  // The gate and the mask can differ: a dialog without a block takes its mask away and still
  // leaves the gate shut.
  static bool GateOpen() { return GUIManager::isCanAutoPopGuide; }
  static std::string Saved() { return OldDataManager::GetUserProcessData(); }
  // Process id and zero-based step index, so "1.2" is the third row of process 1.
  static std::string Position() {
    const UserProcess& place = Guide().userProcess;
    return std::to_string(place.processId) + "." + std::to_string(place.processDetailId);
  }
  // The node must exist, because the result is dereferenced unchecked.
  static Object& Node(std::string_view path) { return *Object::Find(std::string("Canvas/") + std::string(path)); }

  // Lets each line be told whole and taps on to the next, until the block is done.
  void TapThroughDialog(int lines) {
    // The bubble is looked up again for each line. A failed assertion here ends only this helper,
    // and the calling test goes on.
    for (int i = 0; i < lines; ++i) {
      Object* bubble = MaskPart("ImageDialog");
      ASSERT_TRUE(bubble) << "line " << i;
      const DialogView& dialog = *bubble->Get<DialogView>();
      driver.RunUntil([&dialog] { return dialog.isFastForward; }, 5);
      Play("tap Next\nwait 0.05");
    }
  }
};

}  // namespace popcove
