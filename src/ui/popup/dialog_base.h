// Dialogs that a template shows by itself, without the popup manager.
#pragma once

#include "engine/scene/object.h"

namespace popcove {

class Image;

// Dims its own object's rectangle, and scales a body in and out over it.
class DialogBase : public Component {
 public:
  void CreateMaskLayer();
  void SetMaskLayer(Image& image);
  void ShowMask();
  void HideMask();
  void Open(Action callback = {});
  // Destroys the dialog once it has shrunk away.
  void Close(Action callback);

  Ref<Image> imgMask;
  Ref<Object> tfRoot;
  float fMaskAlpha = 0.6f;

 protected:
  void OnCreate() override { CreateMaskLayer(); }

 private:
  bool closing_ = false;
};

// Opens on its first frame.
class DialogShow final : public DialogBase {
 public:
  // For the template's close button.
  void Close();

 private:
  void Start() override;
};

}  // namespace popcove
