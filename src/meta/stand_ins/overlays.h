// The stand-ins' screens that hold the player until they are answered.
#pragma once

#include "engine/ports/stand_in_views.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;
class Label;
class ProgressBar;

// Fades in over the game and keeps the back key from it.
class Overlay : public Component {
 public:
  // The back key does the same.
  Ref<Button> dismissButton;

 protected:
  virtual void Dismiss() = 0;
  // Fades out and then answers. Only the first call counts.
  void Leave(Action answer);

 private:
  // Ahead of everything else that listens for the key.
  static constexpr int kUpdateOrder = -2000;

  void OnCreate() override;
  void Update() override;
  int UpdateOrder() const override { return kUpdateOrder; }
  Routine FadeOut(Action answer);

  bool leaving_ = false;
};

// An ad. One with a length ends by itself, and counts as watched only then.
class HouseAd final : public Overlay {
 public:
  void Play(Callback<AdOutcome> done);

  float seconds = 0;
  Ref<Label> countdown;
  Ref<ProgressBar> progress;

 private:
  void Dismiss() override { End(seconds > 0 ? AdOutcome::Skipped : AdOutcome::Watched); }
  Routine Run();
  void End(AdOutcome outcome);

  Callback<AdOutcome> done_;
};

class PurchaseSheet final : public Overlay {
 public:
  void Ask(const StoreProduct& product, const std::string& price, Callback<PurchaseOutcome> done);

  Ref<Image> icon;
  Ref<Label> titleText;
  Ref<Label> priceText;
  Ref<Button> confirmButton;

 private:
  void Dismiss() override { End(PurchaseOutcome::Cancelled); }
  void End(PurchaseOutcome outcome);

  Callback<PurchaseOutcome> done_;
};

}  // namespace popcove
