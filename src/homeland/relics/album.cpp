/*
 * Shows the relics, then one relic's photos, then a single photo, each popup opened by a tap in
 * the one before. AncientPairScroll lays ids out in recycled rows and leaves to its two subclasses
 * what an item shows and what a tap does. The popups get their id or relic through show, and setup
 * fills the widgets from it.
 */
#include "homeland/relics/album.h"

#include "core/util/utils.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "homeland/relics/relic_map.h"
#include "homeland/relics/relic_rules.h"
#include "homeland/relics/relic_widgets.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void AncientPairScroll::init(std::vector<int> ids) {
  ids_ = std::move(ids);
  // Rounded up, so 5 ids make 3 rows and none make 0.
  ResetItems((static_cast<int>(ids_.size()) + kPerRow - 1) / kPerRow);
}

void AncientPairScroll::BindCell(ListCell& row) {
  for (int slot = 0; slot < kPerRow; ++slot) {
    const Ref<Object> item = row.Self().FindChild("item" + std::to_string(slot));
    // Row 2 has the indices 4 and 5; with 5 ids its second item is hidden.
    const std::size_t index = row.Index() * kPerRow + slot;
    item->Active(index < ids_.size());
    if (!item->Active()) continue;

    Event<>& onClick = item->Get<Button>()->onClick;
    // A row is bound again for other ids as the list scrolls, so the listener of the id it had
    // before must go.
    onClick.Clear();
    onClick.Add({this, [this, item, id = ids_[index]] { OnTap(*item, id); }});
    Fill(*item, ids_[index]);
  }
}

void AncientAlbumScroll::Fill(Object& item, int ancientId) {
  const AncientData& data = *DB::Ancient_->getAncientData(ancientId);
  const cf_ancient& cfg = *DataManagerAncient::getAncientCfg(ancientId);
  // Different photos are counted, not copies. None shows the lock, some the progress, and all of
  // them the finish mark.
  const int held = data.DifferentPhotos();

  item.Get<Button>()->Interactable(held > 0);
  item.FindChild("iconMask/icon")->Get<Image>()->Picture(RelicIcon(ancientId));
  item.FindChild("name")->Get<Label>()->Text(cfg.name);
  item.FindChild("red")->Active(Ancient::hasRedPhoto(data));
  item.FindChild("lock")->Active(held == 0);
  item.FindChild("finish")->Active(held > 0 && held == cfg.photoCount);

  Object& underWay = *item.FindChild("unlock");
  underWay.Active(held > 0 && held != cfg.photoCount);
  ShowRelicProgress(*underWay.Get<ProgressBar>(), *underWay.FindChild("pronum")->Get<Label>(), held, cfg.photoCount);
}

void AncientAlbumScroll::OnTap(Object& item, int ancientId) {
  DB::Ancient_->removeRed(*DB::Ancient_->getAncientData(ancientId), false);
  // The item is not filled again by the tap, so its mark is hidden by hand.
  item.FindChild("red")->Active(false);
  GUIManager::addPop<AncientAlbumDetail>().show(*DataManagerAncient::getAncientCfg(ancientId));
}

void AncientAlbumDetailScroll::Fill(Object& item, int photoId) {
  const bool has = DB::Ancient_->getAncientData(ancientId)->photos.Contains(AncientData::formatKey(photoId));
  item.Get<Button>()->Interactable(has);
  item.FindChild("lock")->Active(!has);
  Object& icon = *item.FindChild("icon");
  icon.Active(has);
  if (has) icon.Get<Image>()->Picture(RelicFindPicture(photoId));
}

void AncientAlbumDetailScroll::OnTap(Object&, int photoId) { GUIManager::addPop<AncientPhotoDetail>().show(photoId); }

void AncientAlbum::setup() {
  CloseOn(closeBtn);
  std::vector<int> relics;
  for (int id = 1; id <= AncientMap::ANCIENTMAXCOUNT; ++id) {
    // Numbers without an entry in the table leave no gap in the list.
    if (DataManagerAncient::getAncientCfg(id)) relics.push_back(id);
  }
  scroll->init(std::move(relics));
}

void AncientAlbumDetail::setup() {
  CloseOn(closeBtn);
  nameTxt->Text(cfg->name);
  // Set before init, because Fill looks up this relic's photos.
  scroll->ancientId = cfg->id;
  scroll->init(Utils::strSplit2Int(cfg->photos, '|'));
}

void AncientPhotoDetail::setup() {
  CloseOn(closeBtn);
  icon->Picture(RelicFindPicture(photoId));
}

}  // namespace popcove
