/*
 * Reads SVG templates and expands them into drawings, one for each variant line, or a single one
 * if there is none. ReadTemplate strips comments and collects the variants, Expand fills in
 * placeholders and pulls in fragments, and ReadRootAttributes takes size, scale, pivot and border
 * from the finished text. Every file read on the way is noted in filesRead_, fragments included,
 * for the depfile. Errors are thrown as runtime_error, and AddFile puts the source's path in front
 * of them.
 */
#include "art_packer/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace popcove::art {
namespace {

constexpr double kDefaultScale = 1.5;
constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kSpace = " \t\r\n";
constexpr size_t kNone = std::string_view::npos;

using Parameters = std::map<std::string, std::string, std::less<>>;

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  return first == kNone ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Replaces each `open`…`close` span by what `replace` makes of its inside.
std::string ReplaceSpans(std::string_view text, std::string_view open, std::string_view close,
                         const std::function<std::string(std::string_view)>& replace) {
  // Spans do not nest: each ends at the nearest `close`. What `replace` returns is not searched
  // again, so a value that itself contains `open` stays as it is.
  std::string result;
  for (size_t start = text.find(open); start != kNone; start = text.find(open)) {
    const size_t inside = start + open.size();
    const size_t end = text.find(close, inside);
    if (end == kNone) throw std::runtime_error(fmt::format("{} is never closed", open));
    result += text.substr(0, start);
    result += replace(Trim(text.substr(inside, end - inside)));
    text.remove_prefix(end + close.size());
  }
  return result += text;
}

// Reads pairs such as a="1" b='2' from the left. A repeated key keeps its last value, and text
// after the last pair that has no equals sign is ignored.
Parameters ParseAttributes(std::string_view text) {
  Parameters attributes;
  for (size_t equals = text.find('='); equals != kNone; equals = text.find('=')) {
    const std::string key(Trim(text.substr(0, equals)));
    text = Trim(text.substr(equals + 1));
    // The closing quote must match the opening one, so a value in single quotes may contain double
    // ones. A missing closing quote ends in the same error as a missing opening one.
    const size_t end = text.starts_with('"') || text.starts_with('\'') ? text.find(text[0], 1) : kNone;
    if (end == kNone) throw std::runtime_error(fmt::format("the value of {} is not quoted", key));
    attributes[key] = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
  }
  return attributes;
}

// The inside of a variant or include line: a word, then attributes.
struct Instruction {
  std::string subject;
  Parameters parameters;
};

Instruction ParseInstruction(std::string_view text) {
  // With no blank in the text the search gives kNone, which min turns into the full length: the
  // line is then all subject and has no attributes.
  const size_t end = std::min(text.find_first_of(kSpace), text.size());
  return {std::string(text.substr(0, end)), ParseAttributes(text.substr(end))};
}

// A source without its comments, its XML declaration and its variant lines.
struct Template {
  std::string body;
  std::vector<Instruction> variants;
};

Template ReadTemplate(const Path& file, std::set<Path>& filesRead) {
  const auto drop = [](std::string_view) { return std::string(); };
  // Comments go first, so a variant or include line that is commented out has no effect.
  const std::string text = ReplaceSpans(ReplaceSpans(ReadFile(file), "<!--", "-->", drop), "<?xml ", "?>", drop);
  // Noted only once the file has been read, since ReadFile comes earlier.
  filesRead.insert(file);
  Template source;
  source.body = ReplaceSpans(text, "<?variant", "?>", [&](std::string_view line) {
    source.variants.push_back(ParseInstruction(line));
    return std::string();
  });
  return source;
}

// Placeholders are filled before includes are looked for, so an include line may itself contain
// {{key}}, in its path or its attributes. The fragment is then expanded in the same way with its
// own parameters.
std::string Expand(const std::string& body, const Path& file, const Parameters& parameters, std::set<Path>& filesRead,
                   int depth = 0) {
  // A circle of includes is recognised only by its depth. The source itself has depth 0, so 16
  // nested levels are allowed and the 17th throws.
  if (depth > kMaxIncludeDepth) throw std::runtime_error(fmt::format("{} includes itself", file.string()));
  const std::string filled = ReplaceSpans(body, "{{", "}}", [&](std::string_view key) {
    const auto found = parameters.find(key);
    if (found != parameters.end()) return found->second;
    throw std::runtime_error(fmt::format("no value for {{{{{}}}}} in {}", key, file.filename().string()));
  });
  return ReplaceSpans(filled, "<?include", "?>", [&](std::string_view line) {
    Instruction include = ParseInstruction(line);
    // Inserting skips keys that are already there, so an attribute on the include line wins over
    // the inherited value of the same name.
    include.parameters.insert(parameters.begin(), parameters.end());
    // The path is relative to the including file, not to the source at the top. Normalising it
    // gives one spelling per file in filesRead, whichever way "../" led there.
    const Path fragment = (file.parent_path() / include.subject).lexically_normal();
    // Only the body is used: variant lines in a fragment are dropped and make no sprites.
    return Expand(ReadTemplate(fragment, filesRead).body, fragment, include.parameters, filesRead, depth + 1);
  });
}

// An absent attribute gives none, so that the caller can choose a default, while one with too few
// numbers throws. Commas count as blanks: "0,0 64,32" reads as 0, 0, 64 and 32. Anything after the
// Nth number is ignored.
template <size_t N>
std::optional<std::array<double, N>> Numbers(const Parameters& attributes, std::string_view key) {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  std::string text = found->second;
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::array<double, N> numbers{};
  for (double& number : numbers) in >> number;
  if (!in) throw std::runtime_error(fmt::format("{} needs {} number(s)", key, N));
  return numbers;
}

void ReadRootAttributes(Drawing& drawing) {
  constexpr std::string_view kRoot = "<svg";
  const size_t root = drawing.svg.find(kRoot);
  if (root == kNone) throw std::runtime_error("no <svg> element");
  const std::string_view rest = std::string_view(drawing.svg).substr(root + kRoot.size());
  // The tag is cut at the first ">", so no attribute value of the root element may contain that
  // character.
  const Parameters attributes = ParseAttributes(rest.substr(0, rest.find('>')));

  // Width and height fall back to the last two numbers of the viewBox. Without either source they
  // are 0, which the size check below rejects before anything is divided by them.
  const auto viewBox = Numbers<4>(attributes, "viewBox").value_or(std::array<double, 4>{});
  drawing.width = Numbers<1>(attributes, "width").value_or(std::array{viewBox[2]})[0];
  drawing.height = Numbers<1>(attributes, "height").value_or(std::array{viewBox[3]})[0];
  drawing.scale = Numbers<1>(attributes, "data-scale").value_or(std::array{kDefaultScale})[0];
  if (drawing.width <= 0 || drawing.height <= 0 || drawing.scale <= 0) throw std::runtime_error("it has no size");

  const auto pivot = Numbers<2>(attributes, "data-pivot").value_or(std::array{drawing.width / 2, drawing.height / 2});
  // The source measures the pivot from the top left, a Drawing from the bottom left as fractions.
  // In a 40x20 picture, "10 5" becomes 0.25 and 1 - 5 / 20 = 0.75.
  drawing.pivot = {pivot[0] / drawing.width, 1 - pivot[1] / drawing.height};
  drawing.border = Numbers<4>(attributes, "data-border").value_or(std::array<double, 4>{});
  const auto [left, top, right, bottom] = drawing.border;
  // Borders may meet in the middle, but not overlap.
  if (left + right > drawing.width || top + bottom > drawing.height) {
    throw std::runtime_error("data-border is larger than the picture");
  }
}

// For the base "ui/button", the variant "pressed" gives "ui/button_pressed", while "/ui/close"
// with its leading slash replaces the whole path and gives "ui/close".
std::string SpriteName(const std::string& base, const std::string& variant) {
  if (variant.empty()) return base;
  return variant.starts_with('/') ? variant.substr(1) : fmt::format("{}_{}", base, variant);
}

// One part with a leading underscore is enough, so both "_shared/glow.svg" and "icons/_base.svg"
// are fragments. The path must be relative to the source folder, or an underscore further up would
// hide every source.
bool IsFragment(const Path& relative) {
  return std::ranges::any_of(relative, [](const Path& part) { return part.string().starts_with('_'); });
}

}  // namespace

void SourceSet::AddFile(const Path& file, const std::string& name) try {
  Template source = ReadTemplate(file, filesRead_);
  // A source without variant lines is drawn once, through a blank variant that has no parameters
  // and keeps the plain name.
  if (source.variants.empty()) source.variants.emplace_back();
  for (Instruction& variant : source.variants) {
    // Makes the variant's name available as {{variant}}. An attribute of that name on the line
    // itself takes precedence, as emplace does not overwrite.
    if (!variant.subject.empty()) variant.parameters.emplace("variant", variant.subject);
    Drawing drawing{SpriteName(name, variant.subject), file, Expand(source.body, file, variant.parameters, filesRead_)};
    // Searched after expansion, so that a filter brought in by a fragment is found as well.
    if (drawing.svg.find("<feDropShadow") != kNone) {
      throw std::runtime_error("feDropShadow erases its element; use filter=\"drop-shadow(...)\"");
    }
    ReadRootAttributes(drawing);
    drawings_.push_back(std::move(drawing));
  }
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

void SourceSet::AddFolder(const Path& folder) {
  // Folders are walked in no particular order; the set sorts the paths, so the drawings come in
  // the same order on every machine.
  std::set<Path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path relative = entry.path().lexically_relative(folder);
    if (relative.extension() == ".svg" && !IsFragment(relative)) sources.insert(relative);
  }
  // The name is the relative path without its extension and with forward slashes: "ui/close.svg"
  // becomes "ui/close".
  for (const Path& source : sources) AddFile(folder / source, Path(source).replace_extension().generic_string());
}

void SourceSet::RequireUniqueNames() const {
  // The keys and pointers refer into drawings_, which must not change while this map lives.
  std::map<std::string_view, const Path*> origins;
  for (const Drawing& drawing : drawings_) {
    // For a name already taken, emplace keeps the old entry and returns it, so the message can
    // name the file that came first.
    const auto [first, isNew] = origins.emplace(drawing.name, &drawing.file);
    if (isNew) continue;
    throw std::runtime_error(fmt::format("{}: the sprite \"{}\" is already drawn by {}", drawing.file.string(),
                                         drawing.name, first->second->string()));
  }
}

}  // namespace popcove::art
