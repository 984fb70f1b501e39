// The gift packs' buttons on the main screen.
#pragma once

#include "data/config/feature_tables.h"
#include "engine/scene/template.h"
#include "meta/gifts/gift_store.h"

namespace popcove {

class Button;
class Image;
class Label;

// Makes a button for each gift that is offered as one, and pops up the gift that is due.
class GiftButtonsBox final : public Component {
 public:
  static inline Ref<GiftButtonsBox> ins;

  void refresh(bool canAutoPop);
  // Drops the buttons of offers that have ended or sold.
  static void tryRefresh();
  // Marks a bought gift, once, and takes its button away.
  static void BuySuccCallBack(bool succ, const cf_gift& gift);

  Template giftButton;
  Template giftLeftButton;
  Ref<Object> buttonParent;
  Ref<Object> buttonLeftParent;

 private:
  void Start() override;
  void OnDestroy() override;
  void refreshButton(const cf_gift& gift);
  void DestroyButtons(Object* parent);
};

// One gift's button, with the time its offer has left.
class GiftButton final : public Component {
 public:
  void init(const cf_gift& gift);
  int GiftId() const { return cfg.id; }

  Ref<Label> timerTxt;
  Ref<Button> openBtn;
  Ref<Image> icon;

 private:
  void Start() override;
  void OnDestroy() override;
  void CDTimer();
  void showTimer();
  void openClick();

  cf_gift cfg;
  GiftData data;
  const cf_shopData* storeCfg = nullptr;
  int seconds = 0;
};

}  // namespace popcove
