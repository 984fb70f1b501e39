// The start-up object and the services that it brings along for the whole run.
#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "core/analytics/sdk_app_analytics.h"
#include "core/media/audio_mgr.h"
#include "core/media/music_base.h"
#include "core/media/sound_base.h"
#include "core/notifications/notification_manager.h"
#include "core/scenes/global_master.h"
#include "core/scenes/notice_banner.h"
#include "engine/audio/audio_mixer.h"
#include "engine/widgets/button.h"
#include "gameplay/level/open_level.h"
#include "meta/ads/ad_manager.h"
#include "meta/lives/physical_mgr.h"
#include "meta/stand_ins/house_views.h"

namespace popcove {
namespace {

// Clicks and keyed clips share one volume setting here: whatever SoundBase and AudioMgr play goes
// through the same mixer.
void BuildAudio(Object& root) {
  auto& effects = root.AddChild("SoundBase").Add<SoundBase>();
  // The mixer has to exist before AudioMgr is built, because `keyed.soundMixer` below is given
  // this same one.
  effects.mixer = effects.Self().Add<AudioMixer>(SoundBase::kVolumeParameter);
  Button::OnAnyClick().Add({&effects, [] { SoundBase::Play(&SoundBase::click); }});

  root.AddChild("MusicBase").Add<MusicBase>();

  auto& keyed = root.AddChild("AudioMgr").Add<AudioMgr>();
  keyed.audioInfos["button"] = {AudioClip("Sound/button")};
  keyed.soundMixer = effects.mixer;
}

void BuildNotices(Object& root) {
  Object& canvas = root.AddChild("Notices").Add<Canvas>(SortingLayer::UI, kNoticeOrder).Self();
  auto& notices = canvas.Add<NoticeBanner>();
  // The card hangs from the top of the safe area, so that a notch does not cover it, and it stays
  // hidden until there is something to tell.
  auto card = kit::Plate(SafeArea(canvas), "Banner", {0, -110}, "kit/card_gold", {680, 170}).Anchor(kit::kTop).Hidden();
  notices.banner = card.Add<CanvasGroup>();
  kit::Picture(card, "Icon", {-274, 4}, "icon/info", 72);
  notices.text = kit::Body(card, "Text", {44, 4}, {540, 126}).FontSize(28).Aligned(Align::Left);
}

// Components are created in the order of these lines. HouseViews gets its turn before AdManager is
// added, and InitScript comes last, when the other services already exist.
void BuildStartupObject(Object& root) {
  root.Add<GlobalMaster>();
  root.Add<SdkAppAnalytics>();
  BuildAudio(root);
  HouseViews::PlugUnlessTaken();
  root.AddChild("AdManager").Add<AdManager>();
  root.AddChild("PhysicalMgr").Add<PhysicalMgr>();
  root.AddChild("NotificationMessageManager").Add<NotificationMessageManager>();
  BuildNotices(root);
  root.AddChild("InitScript").Add<InitScript>();
}

const TemplateEntry kStartupObject("Prefabs/GlobalMaster", BuildStartupObject);

}  // namespace
}  // namespace popcove
