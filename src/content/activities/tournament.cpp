// The tournament's popup and the rows of its ranking.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "meta/activities/ranking_list.h"
#include "meta/activities/tournament_popup.h"

namespace popcove {
namespace {

// Shared by the row and the list: AddRanking takes its height as the cell size, so the two cannot
// drift apart.
constexpr Vec2 kRowSize{536, 92};

// Built once for each row from the list's template. Pictures and texts here are starting values
// for the row's component to replace through the fields set below. The medal and the rank's number
// share one spot.
void BuildRankRow(Object& root) {
  root.Size(kRowSize);
  auto& row = root.Add<BubbleCollectScrollVH>();
  kit::Card(root, "Card", {}, kRowSize);
  // As large as the plain card and added right after it, so when shown it covers that card but
  // stays behind the row's contents.
  row.ImageSelf = kit::Card(root, "ImageSelf", {}, kRowSize, kit::kYellow);
  row.medal = kit::Picture(root, "Medal", {-224, 5}, "Rank1");
  row.textRank = kit::Title(root, "TextRank", {-224, 6}, {64, 48}).FontSize(30);
  kit::Picture(root, "Frame", {-148, 3}, "kit/slot", 80);
  row.ImageHead = kit::Picture(root, "ImageHead", {-148, 4}, "white", 64);
  row.descTxt = kit::Heading(root, "desc", {-18, 4}, {168, 40}).FontSize(27).Aligned(Align::Left);
  // Keeps the text on one line and shows any colour tags in it as plain characters, so what it
  // says cannot change how the row looks.
  row.descTxt->Wrap(false);
  row.descTxt->ColorTags(false);
  row.imageBox = kit::Picture(root, "ImageBox", {100, 5}, "RewardBoxIcon/boxGoldOn", 60);
  auto score = kit::Pill(root, "score", {202, 3}, {104, 46});
  row.icon = kit::Picture(score, "ImageTarget", {-46, 0}, "BubbleCollectIcon/BLUE2", 50);
  row.textScore = kit::Number(score, "TextScore", {14, 1}, {66, 40}).FontSize(27);
}

// Everything on this page hangs from one group, which the popup holds as openTargetTrans, so the
// page can be swapped for the ranking in one step.
void AddQualifying(ActivityBubbleCollect& popup, Object& panel) {
  auto page = kit::Group(panel, "Qualifying");
  kit::Rays(page, "Rays", {0, 170}, 250, kit::kSunlight);
  kit::Picture(page, "Cup", {0, 170}, "tournament/cup", 180)
      .Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.06f, 2)).Looping());
  popup.desc = kit::Heading(page, "Desc", {0, 38}, {500, 84}).FontSize(30);
  popup.slider = kit::ProgressBar(page, "Progress", {0, -30}, {440, 36});

  auto prize = kit::Inset(page, "Prize", {0, -226}, {500, 160});
  kit::Picture(prize, "Gold", {-150, 4}, "item/gold_pile_2", 140);
  kit::Heading(prize, "Caption", {76, 34}, {300, 44}, "Qualifying prize").FontSize(30).Tint(kit::kSoftInk);
  // Reads the amount from the popup's own constant, so the picture of the prize follows it.
  kit::Title(prize, "Amount", {76, -24}, {300, 64}, std::to_string(ActivityBubbleCollect::kQualifyingGold));
  popup.openTargetTrans = page;
}

// Takes the same part of the panel as the qualifying page, so the page and the result text start
// hidden and the popup opens on qualifying.
void AddRanking(ActivityBubbleCollect& popup, Object& panel) {
  auto page = kit::Inset(panel, "Ranking", {0, 20}, {552, 510});
  auto& list = kit::Viewport(page, "List", {}, {544, 498}).Add<BubbleCollectScroll>();
  list.Cell = Template("Row", BuildRankRow);
  // Rows of 92 with 2 between them: five take 5 x 92 + 4 x 2 = 468 of the list's 498, and the rest
  // is reached by scrolling.
  list.defaultCellSize = kRowSize.y;
  list.spacing = 2;
  list.padding = 4;
  popup.scroll = list;
  popup.openTrans = page.Hidden();
  popup.textRank = kit::Heading(panel, "Result", {0, -345}, {460, 150}).FontSize(48).Hidden();
}

// Banner, close button, timer and Ok button belong to the panel itself and so stay whichever page
// is showing.
void BuildTournament(Object& root) {
  auto& popup = root.Add<ActivityBubbleCollect>();
  auto panel = kit::Panel(root, {640, 1040}, "Bubble Cup", kit::kBlue);
  popup.closeBtn = kit::CloseButton(panel);
  auto banner = kit::Card(panel, "Banner", {0, 354}, {552, 140}, kit::kPurple);
  popup.icon = kit::Picture(banner, "Icon", {-200, 4}, "BubbleCollectIcon/BLUE2", 124);
  popup.icon->Self().Add<ClipPlayer>(Clip().Rotate("", Swing(-6, 6, 3)).Looping());
  popup.rule = kit::Number(banner, "Rule", {64, 4}, {380, 100}, ActivityBubbleCollect::kOpenRule)
                   .FontSize(30)
                   .Outline(kit::kPurple)
                   .Wrapped();
  AddQualifying(popup, panel);
  AddRanking(popup, panel);

  // The timer and the help button share a group, so the popup can move or hide both through
  // timeAndTip.
  auto timeAndTip = kit::Group(panel, "TimeAndTip");
  popup.textTime = kit::Timer(timeAndTip, "Time", {-26, 0}, {}, 200).value;
  popup.tipBtn = kit::RoundButton(timeAndTip, "Tip", {116, 0}, kit::kBlue, "icon/help", 62);
  popup.timeAndTip = timeAndTip;
  popup.okBtn = kit::Button(panel, "Ok", {0, -388}, kit::kGreen, "Play");
}

const TemplateEntry kTournament("Prefabs/ActivityBubbleCollect", BuildTournament);

}  // namespace
}  // namespace popcove
