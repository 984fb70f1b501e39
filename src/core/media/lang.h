// The display language: texts by id, texts that carry their own translations, and pictures with words in them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/names.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace popcove {

enum class SystemLanguage { None = 0, Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };
ENUM_NAMES(SystemLanguage, Chinese, English, ChineseSimplified, ChineseTraditional)

namespace Lang {

// None until a language is chosen. The two scripts of Chinese choose Chinese while Global::CanUseChinese is set;
// everything else chooses English.
SystemLanguage L();
void L(SystemLanguage value);
bool IsNowChinese();

// Reads "Json/cf_lang", once. Start-up asks first, so that a table that is missing or malformed stops the game there
// and not in the middle of play.
bool _init();
// From "Json/cf_lang". A row without the current language switches the game to English.
std::string Get(int id);
// Picks from a text such as "English=Hello|Chinese=你好".
std::string GetStringLang(std::string_view text);
// Whether such a text has the English that GetStringLang falls back on.
bool HasDefaultText(std::string_view text);

// Empty in English unless forced, so that the caller keeps its picture.
Sprite GetLangImage(const std::string& fileName, bool force = false);
// A new copy of the language's animated template, or null.
Object* GetLangRigo(const std::string& fileName);

void UpdateLangItem();

template <NamedEnum Enum>
std::string ConvertEnumToString(Enum value) {
  return NameOf(value);
}

}  // namespace Lang

// Keeps the label or image on its object in the current language.
class LangTag final : public Component {
 public:
  enum class TagType { Text, Image, RawImage };

  explicit LangTag(int textId) : id(textId) {}
  explicit LangTag(TagType type) : tp(type) {}

  void Init();

  int id = 0;
  TagType tp = TagType::Text;

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace popcove
