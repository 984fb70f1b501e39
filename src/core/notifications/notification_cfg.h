// The rows of the two reminder tables: when to remind the player, and what to say.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/record.h"

namespace popcove {

struct NotificationCfg {
  int id = 0;
  bool isRepeat = false;  // daily
  int startTime = 0;      // minutes after midnight for a daily reminder, otherwise after the pause
  int repeatTime = 0;
  int groupId = 0;               // of the messages to choose from
  std::optional<DateTime> date;  // the fixed time of a one-off reminder
  JSON_FIELDS(id, isRepeat, startTime, repeatTime, groupId, date)

  // Takes over the texts of one of its group's messages, picked at random. False when the group has none.
  bool GetMessageLang();
  // In the current language.
  std::string title() const;
  std::string message() const;

  std::string titleLang;
  std::string messageLang;
  std::string bg;  // the large picture
};

struct NotificationMessageCfg {
  static std::vector<NotificationMessageCfg> nmlist;

  // Null when the group has no message.
  static const NotificationMessageCfg* RandomMessageWithGroupId(int groupId);
  // Every title and body needs its English part, which the other languages fall back on. A message without one is an
  // error that stops the start, like any other table that cannot be read.
  static bool CheckTexts();

  int id = 0;
  int groupId = 0;
  std::string bg;
  std::string titleLang;
  std::string messageLang;
  std::string titleLangIOS;
  std::string messageLangIOS;
  JSON_FIELDS(id, groupId, bg, titleLang, messageLang, titleLangIOS, messageLangIOS)
};

inline std::vector<NotificationMessageCfg> NotificationMessageCfg::nmlist;

}  // namespace popcove
