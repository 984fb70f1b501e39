// The game's own ads: a banner, an interstitial and a short film.
#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "engine/anim/clip_player.h"
#include "meta/stand_ins/overlays.h"

namespace popcove {
namespace {

// The level's bottom panel stands 100 above the screen's edge.
constexpr float kBannerHeight = 90;
constexpr float kStandardBannerWidth = 640;

constexpr float kFilmSeconds = 6;
// The last of the three rallies starts at 3.2 and its last bubble has vanished by 4.05, so the
// finale at 4.2 finds the clusters gone. Longer rallies or another cluster need a later finale and
// a longer film.
constexpr float kRallyTime = 1.3f;  // from one shot to the next
constexpr float kShotTime = 0.45f;
constexpr float kFinale = 4.2f;
constexpr Vec2 kPipsWing{70, -230};

struct Cluster {
  const char* colour;
  Vec2 centre;
};
constexpr Cluster kClusters[] = {{"red", {-215, 260}}, {"blue", {215, 260}}, {"green", {0, 340}}};
// Together with kLandingSlot these make a full ring of six around a middle bubble, 100 apart. The
// landing slot is kept out of the list because the thrown bubble fills it.
constexpr Vec2 kClusterSlots[] = {{-50, 86}, {50, 86}, {-50, -86}, {-100, 0}, {0, 0}, {100, 0}};
constexpr Vec2 kLandingSlot{50, -86};

Clip Swaying(float period) {
  return Clip().Rotate("", Swing(-3, 3, period)).ScaleY("", Swing(1, 1.04f, period)).Looping();
}

// The contents are placed from the card's middle and do not stretch with the width. The logo's
// left edge is at -206 - 90 = -296, which fits the half width of 320 but would stick out of a much
// narrower card.
void BuildBanner(Object& root, float width) {
  root.Add<Canvas>(SortingLayer::UI, kFlyingRewardsOrder);
  // Anchor and pivot are both at the bottom, so the card stands on the screen's edge and its top
  // is exactly kBannerHeight above it.
  auto card = kit::Card(root, "Card", {}, {width, kBannerHeight}, kit::kBlue).Anchor(kit::kBottom).Pivot(kit::kBottom);
  card.BlocksPointer();
  kit::Picture(card, "Logo", {-206, 3}, "title/logo", {180, 72});
  kit::Number(card, "Text", {56, 4}, {320, 48}, "Pop your way to paradise!").FontSize(26);
  kit::Badge(card, "Mark", {264, 3}, "Ad", kit::kGreen, 60);
}

// Answers the scenery, whose middle shows on every screen.
Object& BuildAdScreen(Object& root, std::string_view background) {
  root.Add<Canvas>(SortingLayer::UI, kStandInOrder);
  // This has to be added before the callers go on, since they fetch it with `root.Get<HouseAd>()`
  // to fill in its buttons and texts.
  root.Add<HouseAd>();
  Object& scenery = BuildScenery(root, "Scenery", background).BlocksPointer();
  // The mark hangs on the root and not on the scenery, so it keeps to the screen's corner when the
  // scenery is enlarged.
  kit::Badge(root, "Mark", {56, -64}, "Ad", kit::kGreen, 64).Anchor(kit::kTopLeft);
  return scenery;
}

void BuildInterstitial(Object& root) {
  BuildAdScreen(root, "backgrounds/background_03");
  kit::Picture(root, "Logo", {0, 370}, "title/logo", {580, 232}).Add<ClipPlayer>(Swaying(3.1f));
  kit::Rays(root, "Rays", {0, -20}, 620, kit::kSunlight);
  kit::Picture(root, "Treasure", {150, -90}, "item/gold_pile_6", 230);
  kit::Picture(root, "Pip", {-90, -200}, "pip/pose_wave", 340).Pivot(kit::kBottom).Add<ClipPlayer>(Swaying(1.7f));
  kit::Ribbon(root, "Slogan", {0, -300}, 660, "Treasure on every island!");
  root.Get<HouseAd>()->dismissButton = kit::Button(root, "Continue", {0, -470}, kit::kGreen, "Continue");
}

// A bubble that swells and bursts at `popTime`, leaving a spark.
Object& AddBursting(Object& film, const Cluster& cluster, Vec2 slot, float popTime) {
  // The factor draws the slots together: neighbours 100 apart end up 74 apart, so that bubbles of
  // size 80 touch.
  auto spot = kit::Group(film, "Spot", cluster.centre + slot * 0.74f);
  kit::Picture(spot, "Bubble", {}, fmt::format("title/bubble_{}", cluster.colour), 80);
  kit::Picture(spot, "Spark", {}, "kit/sparkle", 130).Tint(kit::kSunlight);
  // Until `popTime` the bubble must stay whole and the spark invisible, which is what the first
  // key of each track holds. The spark starts 0.08 later, while the bubble is still swelling, and
  // so covers its end.
  spot.Add<ClipPlayer>(Clip()
                           .Scale("Bubble", {{popTime, 1}, {popTime + 0.1f, 1.3f}, {popTime + 0.16f, 0}})
                           .Scale("Spark", {{popTime + 0.08f, 0}, {popTime + 0.22f, 1}, {popTime + 0.55f, 0}}));
  return spot;
}

// Pip throws a bubble at the cluster, and it bursts.
void AddRally(Object& film, const Cluster& cluster, float start) {
  const float hit = start + kShotTime;
  float popTime = hit;
  // The time is raised before each call, so the six waiting bubbles burst one by one from `hit` +
  // 0.04 to `hit` + 0.24, after the thrown one that sets them off.
  for (Vec2 slot : kClusterSlots) AddBursting(film, cluster, slot, popTime += 0.04f);
  auto shot = kit::Group(film, "Shot");
  // The thrown bubble is built at its landing place inside the group, and the group is what flies.
  // For the red cluster it lands at about (-178, 196), so the group starts at (248, -426), which
  // puts the bubble on Pip's wing, and ends at zero. It fades in shortly before the throw.
  const Vec2 landing = AddBursting(shot, cluster, kLandingSlot, hit).LocalPosition();
  shot.Add<ClipPlayer>(Clip()
                           .Move("", {{start, kPipsWing - landing}, {hit, {}, Ease::Linear}})
                           .GroupAlpha("", {{start - 0.3f, 0}, {start - 0.1f, 1}}));
}

void BuildFilm(Object& film) {
  kit::Rays(film, "Rays", {0, 240}, 700, kit::kSunlight)
      .Add<ClipPlayer>(Clip().Alpha("", {{kFinale, 0}, {kFinale + 0.4f, 1}}));
  kit::Picture(film, "Pip", {-70, -420}, "pip/pose_wave", 300)
      .Pivot(kit::kBottom)
      .Add<ClipPlayer>(Clip()
                           .MoveY("", Swing(0, 26, kFilmSeconds, 9))
                           .Picture("", {{0, "pip/pose_wave"}, {kFinale, "pip/pose_cheer"}}));
  float start = 0.6f;
  // The exchange passes on the old start and stores the next one, which gives throws at 0.6, 1.9
  // and 3.2 seconds.
  for (const Cluster& cluster : kClusters) AddRally(film, cluster, std::exchange(start, start + kRallyTime));
  kit::Picture(film, "Logo", {0, 240}, "title/logo")
      .Add<ClipPlayer>(Clip().Scale("", {{kFinale, 0}, {kFinale + 0.5f, 1, Ease::OutBack}}));
}

void BuildVideo(Object& root) {
  BuildAdScreen(root, "backgrounds/background_04");
  BuildFilm(kit::Group(root, "Film"));
  auto& ad = *root.Get<HouseAd>();
  // The ad lasts as long as the film's clips, which are all laid out within kFilmSeconds.
  ad.seconds = kFilmSeconds;
  ad.dismissButton =
      kit::Button(root, "Skip", {-112, -66}, kit::kGrey, "Skip", kit::kSmallButton).Anchor(kit::kTopRight);
  ad.countdown = kit::Number(root, "Countdown", {0, 116}, {400, 50}).Anchor(kit::kBottom);
  ad.progress = kit::ProgressBar(root, "Progress", {0, 64}, {600, 36}, kit::kYellow).Anchor(kit::kBottom);
}

const TemplateEntry kBanner("Prefabs/StandIns/Banner", [](Object& root) { BuildBanner(root, kStandardBannerWidth); });
// The screen's width is read when the banner is built and not when this entry is registered, hence
// a lambda and not a fixed number.
const TemplateEntry kSmartBanner("Prefabs/StandIns/SmartBanner",
                                 [](Object& root) { BuildBanner(root, Canvas::ScreenSize().x); });
const TemplateEntry kInterstitial("Prefabs/StandIns/Interstitial", BuildInterstitial);
const TemplateEntry kVideo("Prefabs/StandIns/Video", BuildVideo);

}  // namespace
}  // namespace popcove
