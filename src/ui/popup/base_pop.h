// The base of every popup.
//
//   class Offer final : public BasePop {
//    public:
//     void show(int price) { price_ = price; }
//     Ref<Button> closeButton;
//
//    private:
//     bool popJudge() override { return price_ > 0; }
//     void setup() override { CloseOn(closeButton); }
//     int price_ = 0;
//   };
//
//   const TemplateEntry kOffer("Prefabs/Offer", BuildOffer);   // in content/; a child named "Panel" springs in
//   GUIManager::addPop<Offer>().show(300);
#pragma once

#include <string>

#include "core/types/scene_types.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "ui/popup/base_layer.h"

namespace popcove {

class Button;
class PopMask;

class BasePop : public Component {
 public:
  // These act once, however often they are called. To add steps, override performClose.
  void close();
  // Without the backdrop's fade and without the closing event.
  void ForceClose();
  bool IsClosed() const { return closed_; }

  // The back key, while this is the top popup.
  virtual void onBackKey() { close(); }

  virtual void OnFinished() {}
  // Runs the close action and destroys the popup, and nothing else.
  virtual void OnClosed();

  // Plays the clip "Anim/" + name.
  void addAnim(const std::string& name);
  // Leaves the level. Outside one it does nothing.
  static void backMainScene();
  // A second from now, if the offer is due.
  static void ShowRemoveAdDialog();

  // Raised once the popup has left the manager's lists.
  Event<> onCloseAction;
  bool isOpenAnimation = true;
  bool addPopMask = true;
  SceneTypes showScene = SceneTypes::ANY;
  MainLayer showMainLayer = MainLayer::ANY;  // only tested in the main scene
  Ref<PopMask> popMask;
  bool isAutoPop = true;
  bool haveCloseLogTrack = true;

 protected:
  // Whether the popup has the data it needs. One that has not closes on its first frame.
  virtual bool popJudge() { return true; }
  // Fills the popup in, once it has been admitted.
  virtual void setup() = 0;
  virtual bool isCloseToMainScene() { return false; }
  // An override calls this one. The popup stays readable to the end of the frame.
  virtual void performClose();

  // Skips a button that the template does not have.
  void CloseOn(const Ref<Button>& button);

  // An override calls these.
  void OnEnable() override;
  void Start() override;

 private:
  void Track(const std::string& event) const;

  bool closed_ = false;
};

}  // namespace popcove
