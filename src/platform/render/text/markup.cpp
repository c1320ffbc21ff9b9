/*
 * Turns marked-up text into a flat list of runs, each with the style in force where it begins.
 * Read cuts the text at angle brackets and offers each bracketed piece to ApplyTag, which changes
 * the current style or adds a line break or a sprite; what it refuses goes into a run as plain
 * text. A reader gives its runs away at the end, so ParseMarkup makes a new one for each text.
 */
#include "platform/render/text/markup.h"

#include "platform/core/parse.h"
#include "platform/core/utf8.h"

namespace roost {
namespace {

constexpr float kMinScale = 0.1F;
constexpr float kMaxScale = 8;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#e5322d"},   {"green", "#3fae49"},
    {"blue", "#2b86f0"},  {"yellow", "#ffdd1f"}, {"orange", "#ff8a1e"}};

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, code] : kColorNames) {
    if (text == name) text = code;
  }
  Color color;
  return ParseValue(text, color) ? std::optional(color) : std::nullopt;
}

std::optional<float> ReadScale(std::string_view text, float fontSize) {
  const bool percent = text.ends_with('%');
  const bool relative = text.starts_with('+') || text.starts_with('-');
  if (percent) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  if (!ParseValue(text, number)) return std::nullopt;
  // At a font size of 40, "60" gives 1.5, "120%" gives 1.2, and "+10" gives 10 / 40 + 1 = 1.25.
  const float scale = number / (percent ? 100 : fontSize) + (relative ? 1 : 0);
  // Dividing by a font size of 0 ends here, and the tag stays as text.
  if (!std::isfinite(scale)) return std::nullopt;
  return std::clamp(scale, kMinScale, kMaxScale);
}

class MarkupReader {
 public:
  explicit MarkupReader(float fontSize) : _fontSize(fontSize) {}

  std::vector<TextRun> Read(std::string_view text) {
    while (!text.empty()) {
      // A second opening bracket before the closing one means that the first was plain text.
      std::size_t end = text.find_first_of("<>", 1);
      const bool bracketed = text.front() == '<' && end != text.npos && text[end] == '>';
      if (bracketed && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
      // Searching from 1 takes at least one character, even a refused bracket, so the loop ends.
      end = std::min(text.find('<', 1), text.size());
      AddRun().text = text.substr(0, end);
      text.remove_prefix(end);
    }
    return std::move(_runs);
  }

 private:
  TextRun& AddRun() {
    TextRun& run = _runs.emplace_back();
    run.bold = _bold;
    if (!_colors.empty()) run.color = _colors.back();
    if (!_scales.empty()) run.scale = _scales.back();
    return run;
  }

  bool ApplyTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = Trim(tag.substr(0, equals));
    std::string_view value = equals == tag.npos ? "" : Trim(tag.substr(equals + 1));
    if (value.size() > 1 && value.front() == '"') value = value.substr(1, value.size() - 2);

    if (name == "b" || name == "/b") {
      // Bold is a flag and does not nest: the first closing tag ends it. Colours and sizes are
      // stacks, and an inner size replaces the outer one instead of multiplying it.
      _bold = name == "b";
    } else if (name == "br" || name == "br/") {
      AddRun().text = "\n";
    } else if (int index = 0; name == "sprite" && ParseValue(value, index)) {
      AddRun().sprite = index;
    } else if (name == "color" && ReadColor(value)) {
      _colors.push_back(*ReadColor(value));
    } else if (name == "size" && ReadScale(value, _fontSize)) {
      _scales.push_back(*ReadScale(value, _fontSize));
    } else if (name == "/color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (name == "/size") {
      if (!_scales.empty()) _scales.pop_back();
    } else {
      return false;
    }
    return true;
  }

  float _fontSize;
  bool _bold = false;
  std::vector<Color> _colors;
  std::vector<float> _scales;
  std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, float fontSize) {
  return MarkupReader(fontSize).Read(Utf8::Sanitise(text));
}

}  // namespace roost
