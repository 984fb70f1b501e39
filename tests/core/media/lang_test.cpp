/*
 * Checks text lookup by id, the label tag that follows the language, and texts that carry their
 * translations inline. The fixture stands in for the resource files and serves a small table of
 * its own, so expected words don't depend on the shipped one. The language is shared state:
 * changing it, or even a lookup that falls back, updates labels already on screen.
 */
#include "core/media/lang.h"

#include "core/scenes/global.h"
#include "engine/draw/label.h"
#include "engine/ports/port.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

class LangTest : public EngineTest, ResourceFiles {
 protected:
  LangTest() { Plug<ResourceFiles>(this); }

  std::optional<std::string> Read(std::string_view path) const override {
    // Other paths still reach the real resources, which the rest of the engine needs.
    if (path != "Json/cf_lang.json") return resources.Read(path);
    // Id 1 occurs as a number and as a string; both mean the same row and the later one wins,
    // giving "Play".
    return R"([{"id": 1, "English": "Replaced"}, {"id": "1", "English": "Play", "Chinese": "开始"},
               {"id": 2, "English": "Quit"}])";
  }
  std::vector<std::string> List(std::string_view folder) const override { return resources.List(folder); }
};

TEST_F(LangTest, ChineseNeedsItsFlagAndOneOfItsScripts) {
  EXPECT_EQ(Lang::Get(1), "Play");
  EXPECT_EQ(Lang::Get(9), "CFG NO ID:9");
  Lang::L(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Lang::L(), SystemLanguage::English);
  Global::CanUseChinese = true;
  Lang::L(SystemLanguage::Chinese);
  EXPECT_FALSE(Lang::IsNowChinese());
  Lang::L(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Lang::Get(1), "开始");
}

TEST_F(LangTest, TagsFollowTheLanguageAndAnUntranslatedRowTurnsItBack) {
  auto& label = Object::Create("Text").Add<Label>();
  label.Self().Add<LangTag>(1);
  RunFrames();
  EXPECT_EQ(label.Text(), "Play");
  Global::CanUseChinese = true;
  Lang::L(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(label.Text(), "开始");
  // Row 2 has no Chinese, so this lookup returns English and switches the whole language back,
  // which changes the label too.
  EXPECT_EQ(Lang::Get(2), "Quit");
  EXPECT_EQ(label.Text(), "Play");
}

TEST_F(LangTest, InlineTextsFallBackOnEnglish) {
  // A second "=" ends the text, so "English=Good=cut" yields "Good".
  EXPECT_EQ(Lang::GetStringLang("Chinese=好|English=Good=cut"), "Good");
  Global::CanUseChinese = true;
  Lang::L(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Lang::GetStringLang("English=Good|Chinese=好"), "好");
  EXPECT_EQ(Lang::GetStringLang("Chinese|English=Good"), "Good");
  EXPECT_EQ(Lang::GetStringLang("French=Bon"), "GetStringLang: no cfg:French=Bon");
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace popcove
