/*
 * Picks a random message of a group for a notification and gives its title and body in the current
 * language. GetMessageLang copies the raw texts with all their translations, and title and message
 * choose the language at each call. CheckTexts makes sure that English is there to fall back on.
 */
#include "core/notifications/notification_cfg.h"

#include <fmt/core.h>

#include "core/media/lang.h"
#include "core/util/table.h"
#include "engine/base/random.h"

namespace popcove {

bool NotificationMessageCfg::CheckTexts() {
  for (std::size_t i = 0; i < nmlist.size(); ++i) {
    for (auto [column, text] :
         {std::pair{"titleLang", &nmlist[i].titleLang}, {"messageLang", &nmlist[i].messageLang}}) {
      if (Lang::HasDefaultText(*text)) continue;
      FailOnTable("Json/cf_notificationMessage", fmt::format("[{}].{}: expected an English text", i, column));
      return false;
    }
  }
  return true;
}

const NotificationMessageCfg* NotificationMessageCfg::RandomMessageWithGroupId(int groupId) {
  std::vector<const NotificationMessageCfg*> group;
  for (const NotificationMessageCfg& message : nmlist) {
    if (message.groupId == groupId) group.push_back(&message);
  }
  // Points into nmlist, so it holds only while that list is unchanged; a group without messages
  // gives null.
  return group.empty() ? nullptr : group[Random::Cosmetic().Range(0, static_cast<int>(group.size()))];
}

bool NotificationCfg::GetMessageLang() {
  const NotificationMessageCfg* picked = NotificationMessageCfg::RandomMessageWithGroupId(groupId);
  if (!picked) return false;
  // An empty bg in the message leaves the present value in place.
  if (!picked->bg.empty()) bg = picked->bg;
  titleLang = picked->titleLang;
  messageLang = picked->messageLang;
  return true;
}

std::string NotificationCfg::title() const { return Lang::GetStringLang(titleLang); }
std::string NotificationCfg::message() const { return Lang::GetStringLang(messageLang); }

}  // namespace popcove
