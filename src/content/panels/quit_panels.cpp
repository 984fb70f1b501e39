// The two questions before a level is left.
#include "content/panels/panel_parts.h"
#include "engine/anim/clip_player.h"
#include "ui/panels/quit_panel.h"
#include "ui/panels/quit_panel_collect_bubbles.h"

namespace popcove {
namespace {

// AddQuestion places everything by fixed offsets from the panel's middle, so both panels have to
// share this size.
constexpr Vec2 kPanel{620, 680};

struct Question {
  kit::Piece<Image> well;  // in which Pip leaves room on her right for what would be lost
  kit::Piece<> pip;
  kit::Piece<Label> warning;
};

// A template, because the two popups are different types; each must have closeButton, okButton and
// noButton. Here ok means leaving the level and no means staying.
template <class Popup>
Question AddQuestion(Popup& popup, Object& panel, std::string warning) {
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 105}, {510, 280});
  auto pip = Mascot(well, {-115, -112}, Mood::Sad);
  auto heading = kit::Heading(panel, "Warning", {0, -98}, {510, 100}, std::move(warning));
  popup.okButton = kit::Button(panel, "Ok", {-132, -212}, kit::kRed, "Quit", kit::kMediumButton);
  popup.noButton = kit::Button(panel, "No", {132, -212}, kit::kGreen, "Stay", kit::kMediumButton);
  return {well, pip, heading};
}

void BuildQuit(Object& root) {
  auto& popup = root.Add<QuitPanel>();
  // The names bind by the order of the fields in Question, so reordering those fields changes what
  // is stored below.
  auto [well, pip, warning] = AddQuestion(popup, LevelFrame(popup, kPanel, "Quit Level?"), "You will lose a life!");
  popup.warningText = warning;
  popup.pip = pip;
  // One group holds the heart and the "-1", so the popup can show or hide the loss through a
  // single reference.
  auto life = kit::Group(well, "LifeLost");
  popup.lifeLost = life;
  kit::Picture(life, "Heart", {105, 10}, "item/life_broken", 170)
      .Add<ClipPlayer>(Clip().Rotate("", Swing(-5, 5, 2.2f)).Looping());
  Amount(life, "Loss", {170, -72}, "-1").Outline(kit::kRed);
}

void BuildTournamentWarning(Object& root) {
  auto& popup = root.Add<QuitPanelCollectBubbles>();
  // Only the well is kept: the warning is fixed text here and Pip needs no handle. The count is
  // made without text and handed over as textNum.
  auto well =
      AddQuestion(popup, kit::Panel(root, kPanel, "Are You Sure?"), "You will lose the bubbles you collected!").well;
  popup.icon = Showpiece(well, {105, 16}, "bubble/plain_blue", 120);
  popup.textNum = Amount(well, "Count", {105, -84}).Outline(kit::kRed);
}

const TemplateEntry kQuit("Prefabs/QuitPanel", BuildQuit);
const TemplateEntry kTournamentWarning("Prefabs/QuitPanelCollectBubbles", BuildTournamentWarning);

}  // namespace
}  // namespace popcove
