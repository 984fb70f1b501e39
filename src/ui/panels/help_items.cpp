#include "ui/panels/help_items.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/draw/image.h"
#include "gameplay/board/game_event.h"

namespace popcove {
namespace {

constexpr int kLastDrawnKey = 4;

}  // namespace

std::vector<GameHelpType> ParseHelpItems(std::string_view names) {
  std::vector<GameHelpType> items;
  for (std::string_view name : Split(names, '|')) {
    if (name.empty()) continue;
    GameHelpType item = ParseEnum<GameHelpType>(name).value_or(GameHelpType::None);
    if (item == GameHelpType::None) {
      Log::Error("unknown help item: {}", name);
    } else {
      items.push_back(item == GameHelpType::Random ? DrawHelpItem(1) : item);
    }
  }
  return items;
}

// Keys beyond the map go round it again, so that every draw can give either of its items.
GameHelpType DrawHelpItem(int firstKey) {
  int key = Random::Range(firstKey, kLastDrawnKey + 1);
  const auto helps = static_cast<int>(std::ssize(GameEvent::dicGameFaileHelp));
  return GameEvent::FailureHelp((key - 1) % helps + 1);
}

std::string HelpItemIcon(GameHelpType item) { return "HelpItemIcon/" + NameOf(item); }

Object& AddHelpItem(const Template& helpItemPre, Object& parent, GameHelpType item) {
  Object& copy = *Instantiate(helpItemPre, &parent);
  Image& icon = *copy.FindChild("Icon")->Get<Image>();
  icon.Picture(HelpItemIcon(item));
  icon.NativeSize();
  return copy;
}

}  // namespace popcove
