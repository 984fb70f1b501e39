// The backdrop of every popup, the question and the notice.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "ui/popup/message_panel.h"
#include "ui/popup/pop_mask.h"
#include "ui/tween/fade_actions.h"

namespace popcove {
namespace {

void BuildBackdrop(Object& root) {
  root.Stretch();
  kit::Dim(root, "Dim");
  // The right side of an assignment is evaluated first since C++17, so the fade is already on the
  // root when PopMask is added.
  root.Add<PopMask>().actFade = root.Add<ActionFade>();
}

// Pip looks over the top of the panel.
kit::TitledPiece PanelWithPip(Object& root) {
  auto panel = kit::Panel(root, {620, 440});
  // Moved down to leave room above for Pip. The panel is 440 high, so her feet at 190 stand 30
  // below its top edge.
  panel.At({0, -40});
  // The pivot at her feet keeps them planted while the looping clip stretches and sways her.
  kit::Picture(panel, "Pip", {0, 190}, "pip/pose_wave")
      .Pivot(kit::kBottom)
      .Add<ClipPlayer>(Clip().ScaleY("", Swing(1, 1.04f, 1.8f)).Rotate("", Swing(-2, 2, 1.8f)).Looping());
  return panel;
}

// Shared by the question and the notice, whose popups keep the label under different field names.
// The label is made empty and spans 155 down to -35, clear of the buttons at -100.
Ref<Label> Message(Object& panel) { return kit::Heading(panel, "Content", {0, 60}, {490, 190}).FontSize(40); }

void BuildQuestion(Object& root) {
  auto& popup = root.Add<MessagePanel>();
  auto panel = PanelWithPip(root);
  popup.closeButton = kit::CloseButton(panel);
  popup.contentText = Message(panel);
  popup.noButton = kit::Button(panel, "No", {-132, -100}, kit::kBlue, "No", kit::kMediumButton);
  popup.okButton = kit::Button(panel, "Ok", {132, -100}, kit::kGreen, "Yes", kit::kMediumButton);
}

// Sets no close button, so OK is the one button this popup offers.
void BuildNotice(Object& root) {
  auto& popup = root.Add<PopCommon>();
  auto panel = PanelWithPip(root);
  popup.tip = Message(panel);
  popup.okBtn = kit::Button(panel, "Ok", {0, -100}, kit::kGreen, "OK", kit::kMediumButton);
}

// Uses the same MessagePanel as the question but leaves noButton unset, so code in that class
// can't count on having one.
void BuildNoVideoNotice(Object& root) {
  auto& popup = root.Add<MessagePanel>();
  auto panel = kit::Panel(root, {620, 620}, "No Video", kit::kBlue);
  popup.closeButton = kit::CloseButton(panel);
  kit::Picture(panel, "Icon", {0, 130}, "item/video", 160)
      .Add<ClipPlayer>(Clip().Rotate("", Swing(-6, 6, 2)).Looping());
  popup.contentText = kit::Heading(panel, "Content", {0, -36}, {490, 160}).FontSize(34);
  popup.okButton = kit::Button(panel, "Ok", {0, -190}, kit::kGreen, "OK", kit::kMediumButton);
}

// Ties each template name to its builder. Nothing else here calls the builders, so the names have
// to match those used to open the popups.
const TemplateEntry kBackdrop("Prefabs/PopMask", BuildBackdrop);
const TemplateEntry kQuestion("Prefabs/MessagePanel", BuildQuestion);
const TemplateEntry kNotice("Prefabs/PopCommon", BuildNotice);
const TemplateEntry kNoVideoNotice("Prefabs/AdNotReadyPanel", BuildNoVideoNotice);

}  // namespace
}  // namespace popcove
