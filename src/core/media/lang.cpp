#include "core/media/lang.h"

#include <map>

#include "core/scenes/global.h"
#include "engine/app/resources.h"
#include "engine/base/event.h"
#include "engine/base/immortal.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/template.h"

namespace popcove {
namespace {

constexpr char kTablePath[] = "Json/cf_lang";
constexpr char kDefaultLanguage[] = "English";

struct LangState {
  SystemLanguage l = SystemLanguage::None;
  std::string langString;
  Event<> langTags;
};

LangState& State() { return Immortal<LangState>(); }

std::map<int, Json> LoadTable() {
  std::string error = "it is missing";
  std::optional<std::string> text = Resources::Text(kTablePath);
  std::optional<Json> table = text ? Json::Parse(*text, &error) : std::nullopt;
  if (!table) {
    Log::Error("{} cannot be read: {}", kTablePath, error);
    return {};
  }
  std::map<int, Json> rows;
  for (const Json& row : table->AsList()) {
    const Json& idCell = row["id"];
    if (std::optional<int> id = ParseInt(idCell.IsText() ? idCell.AsText() : idCell.Dump())) {
      rows[*id] = row;
    } else {
      Log::Error("{} has a row without an id: {}", kTablePath, row.Dump());
    }
  }
  return rows;
}

std::optional<std::string> FindPart(std::string_view text, std::string_view language) {
  for (std::string_view part : Split(text, '|')) {
    std::vector<std::string_view> fields = Split(part, '=');
    if (fields.size() > 1 && fields[0] == language) return std::string(fields[1]);
  }
  return std::nullopt;
}

}  // namespace

SystemLanguage Lang::L() { return State().l; }

void Lang::L(SystemLanguage value) {
  if (value == L()) return;
  bool isChinese = value == SystemLanguage::ChineseSimplified || value == SystemLanguage::ChineseTraditional;
  State().l = isChinese && Global::CanUseChinese ? SystemLanguage::Chinese : SystemLanguage::English;
  State().langString = NameOf(L());
  UpdateLangItem();
}

bool Lang::IsNowChinese() { return Global::CanUseChinese && L() == SystemLanguage::Chinese; }

void Lang::UpdateLangItem() { State().langTags.Raise(); }

std::string Lang::Get(int id) {
  static const std::map<int, Json> table = LoadTable();
  auto row = table.find(id);
  if (row == table.end()) return "CFG NO ID:" + std::to_string(id);
  if (!row->second[State().langString].IsText()) L(SystemLanguage::English);
  return row->second[State().langString].AsText();
}

std::string Lang::GetStringLang(std::string_view text) {
  if (auto part = FindPart(text, State().langString)) return *part;
  if (auto part = FindPart(text, kDefaultLanguage)) return *part;
  std::string message = fmt::format("GetStringLang: no cfg:{}", text);
  Log::Error("{}", message);
  return message;
}

Sprite Lang::GetLangImage(const std::string& fileName, bool force) {
  if (L() == SystemLanguage::English && !force) return {};
  auto find = [&](std::string_view language) {
    return Sprite::Find(fmt::format("_LangImages/{}/{}", language, fileName));
  };
  if (Sprite picture = find(State().langString)) return picture;
  Log::Error("Lang GetLangImage is null,{}", fileName);
  return find(kDefaultLanguage);
}

Object* Lang::GetLangRigo(const std::string& fileName) {
  for (const std::string& language : {State().langString, std::string(kDefaultLanguage)}) {
    Template rig(fmt::format("_LangRigos/{}/{}", language, fileName));
    if (rig.Exists()) return Instantiate(rig);
    Log::Error("Lang GetLangRigo is null,{},langString{}", fileName, language);
  }
  return nullptr;
}

void LangTag::Start() {
  State().langTags.Add({this, &LangTag::Init});
  Init();
}

void LangTag::OnDestroy() { State().langTags.Remove({this, &LangTag::Init}); }

void LangTag::Init() {
  if (tp == TagType::Text) {
    Label* label = Get<Label>();
    if (!label) return Log::Error("LangTag myText is null");
    return label->Text(Lang::Get(id));
  }
  Image* image = Get<Image>();
  if (!image) return Log::Error("LangTag {} is null", tp == TagType::Image ? "image" : "rawImage");
  if (Sprite translated = Lang::GetLangImage(image->Picture().Name())) image->Picture(translated);
}

}  // namespace popcove
