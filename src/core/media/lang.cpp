/*
 * Turns ids, texts with built-in translations and file names into what the current language
 * offers, falling back on English. Everything reads one shared LangState: Lang::L sets the
 * language and its name, and that name serves as table column, as label inside a text and as
 * folder for pictures and rigs. A change raises langTags, on which each started LangTag fetches
 * its text or picture anew. The table is read at the first _init or Get.
 */
#include "core/media/lang.h"

#include <map>

#include "core/scenes/global.h"
#include "core/util/table.h"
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
  std::map<int, Json::Map> rows;
  bool isInit = false;
  bool isRead = false;
};

LangState& State() { return Immortal<LangState>(); }

// An id may be written as 12 or "12": both go through ParseInt as text, and any other kind of cell
// gives none.
std::optional<int> RowId(const Json& cell) {
  if (cell.IsText()) return ParseInt(cell.AsText());
  return cell.IsInt() ? ParseInt(cell.Dump()) : std::nullopt;
}

bool FailOnCell(std::size_t row, std::string_view column, std::string_view expected) {
  FailOnTable(kTablePath, fmt::format("[{}].{}: expected {}", row, column, expected));
  return false;
}

// Every row needs an English text, since that is what a missing language falls back on.
bool ReadRows(const std::vector<Json::Map>& table, std::map<int, Json::Map>& rows) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (const auto& [column, cell] : table[i]) {
      if (column != "id" && !cell.IsText() && !cell.IsNull()) return FailOnCell(i, column, "a text");
    }
    const Json* english = table[i].Find(kDefaultLanguage);
    if (!english || !english->IsText()) return FailOnCell(i, kDefaultLanguage, "a text");
    std::optional<int> id = RowId(table[i].Get("id"));
    if (!id) return FailOnCell(i, "id", "a whole number");
    // Stored only after the checks, so each stored row has an English text. A repeated id replaces
    // the earlier row.
    rows[*id] = table[i];
  }
  return true;
}

// Splits at '|' and then at '=', so a translation can contain neither. For Chinese,
// "English=Hello|Chinese=你好" gives 你好; the first part with a matching label wins.
std::optional<std::string> FindPart(std::string_view text, std::string_view language) {
  for (std::string_view part : Split(text, '|')) {
    std::vector<std::string_view> fields = Split(part, '=');
    if (fields.size() > 1 && fields[0] == language) return std::string(fields[1]);
  }
  return std::nullopt;
}

}  // namespace

bool Lang::_init() {
  LangState& state = State();
  // Marked before reading, so a failed read is remembered and not tried again.
  if (std::exchange(state.isInit, true)) return state.isRead;
  std::vector<Json::Map> table;
  state.isRead = LoadTable(kTablePath, table) && ReadRows(table, state.rows);
  return state.isRead;
}

SystemLanguage Lang::L() { return State().l; }

void Lang::L(SystemLanguage value) {
  if (value == L()) return;
  bool isChinese = value == SystemLanguage::ChineseSimplified || value == SystemLanguage::ChineseTraditional;
  // ChineseSimplified becomes Chinese when CanUseChinese is set and English otherwise. The stored
  // value is thus never one of the two scripts, so choosing a script again gets past the check
  // above and raises the event once more.
  State().l = isChinese && Global::CanUseChinese ? SystemLanguage::Chinese : SystemLanguage::English;
  State().langString = NameOf(L());
  UpdateLangItem();
}

bool Lang::IsNowChinese() { return Global::CanUseChinese && L() == SystemLanguage::Chinese; }

void Lang::UpdateLangItem() { State().langTags.Raise(); }

std::string Lang::Get(int id) {
  _init();
  auto row = State().rows.find(id);
  if (row == State().rows.end()) return "CFG NO ID:" + std::to_string(id);
  const Json* text = row->second.Find(State().langString);
  if (!text || !text->IsText()) {
    // Switches the whole game, not just this text. The event makes the tags call Get again, and
    // that ends there because each stored row has English.
    L(SystemLanguage::English);
    text = row->second.Find(State().langString);
  }
  return text && text->IsText() ? text->AsText() : std::string();
}

std::string Lang::GetStringLang(std::string_view text) {
  if (auto part = FindPart(text, State().langString)) return *part;
  if (auto part = FindPart(text, kDefaultLanguage)) return *part;
  std::string message = fmt::format("GetStringLang: no cfg:{}", text);
  // Passed as an argument, so that braces in the text are not read as format fields.
  Log::Error("{}", message);
  return message;
}

bool Lang::HasDefaultText(std::string_view text) { return FindPart(text, kDefaultLanguage).has_value(); }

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
  // Tries the current language and then English, logging each miss.
  for (const std::string& language : {State().langString, std::string(kDefaultLanguage)}) {
    Template rig(fmt::format("_LangRigos/{}/{}", language, fileName));
    if (rig.Exists()) return Instantiate(rig);
    Log::Error("Lang GetLangRigo is null,{},langString{}", fileName, language);
  }
  return nullptr;
}

void LangTag::Start() {
  // The event reports only later changes, so the first text or picture needs the direct call
  // below.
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
