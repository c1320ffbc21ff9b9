/*
 * Checks how the game picks its language, looks up texts and fits labels to them, then checks the
 * shipped text files themselves. The chosen language is shared by all labels, so each test that
 * depends on it sets it first. The label tests build real layouts, because font and line breaks
 * show only once a label has started or been measured.
 */
#include "data/language/game_language.h"

#include <gmock/gmock.h>

#include <set>

#include "data/language/text_tables.h"
#include "platform/core/device.h"
#include "platform/core/json_record.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "support/scene.h"

namespace roost {
namespace {

// Takes the brace and one character after it, so "{0}" is found as "{0". Being a set, the result
// ignores order and repeats, which a translation may change freely.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    found.insert(text.substr(at, 2));
  }
  return found;
}

TEST(GameLanguage, TakesTheSavedLanguageElseTheDevicesElseEnglish) {
  // Each row holds the saved code, the device's code, the code expected in Prefs and a sample
  // text. A saved code that is no known language counts as none, so "garbage" falls through to the
  // device's IT.
  const std::array<const char*, 4> cases[] = {{"FR", "DE", "FR", "Niveau 5"},
                                              {"", "ES", "ES", "Nivel 5"},
                                              {"", "ZH", "EN", "Level 5"},
                                              {"garbage", "IT", "IT", "Livello 5"}};
  for (const auto& [saved, device, chosen, text] : cases) {
    Prefs::SetString("SETTING_LANG", saved);
    Device::SetLanguage(device);
    Node::Create("").Add<GameLanguage>();
    EXPECT_EQ(Prefs::GetString("SETTING_LANG"), chosen);
    // An unknown code must leave the chosen language in place, which the lookup below proves.
    GameLanguage::SetLanguage("XX");
    EXPECT_EQ(GameLanguage::Get("txt_level", 5), text);
  }
}

TEST(GameLanguage, AMissingKeyIsAFault) {
  // A missing key still gives a visible text, and the fault that names the key must be taken here.
  EXPECT_EQ(GameLanguage::Get("txt_nothing"), "empty!!");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("txt_nothing")));
}

TEST(AutoChangeLabel, TakesTheTextAndFontOfTheLanguageItStartsIn) {
  const struct {
    std::string component;
    std::string language;
    bool translated;
    std::string family;
  } cases[] = {{R"(AutoChangeText idText="txt_skip")", "EN", true, "Own"},
               {R"(AutoChangeText idText="txt_skip")", "KO", true, "NanumSquareRound"},
               {R"(AutoChangeTextTM idText="txt_skip")", "JA", true, "M PLUS 1"},
               {"AutoChangeFont", "KO", false, "NanumSquareRound"},
               {"AutoChangeFontTM", "KO", false, "NanumSquareRound"},
               {"AutoChangeFontTM", "FR", false, "Own"}};
  for (const auto& [component, language, translated, family] : cases) {
    SCOPED_TRACE(component + " in " + language);
    GameLanguage::SetLanguage(language);
    // The label is built inactive so that its own font can be set before the component starts and
    // perhaps replaces it.
    Node& node = BuildLayout(R"(<label text="own" active="false"><)" + component + "/></label>");
    Label& label = *node.Get<Label>();
    label.style.family = "Own";
    node.SetActive(true);
    RunFor(0.1);
    EXPECT_EQ(label.Text(), translated ? GameLanguage::Get("txt_skip") : "own");
    EXPECT_EQ(label.style.family, family);
  }
}

TEST(GameLanguage, LabelsBreakTheirLinesByTheRulesOfTheLanguage) {
  // Any two kana may be parted in English; a Japanese reader keeps the phrase whole.
  const std::string phrase = "もとにもどそう。";
  // The size without any limit, on one line, is the measure for both languages.
  const Vec2 natural =
      BuildLayout("<label text=\"" + phrase + "\"/>").Get<Label>()->PreferredSize();
  for (const auto& [language, lines] : {std::pair{"EN", 2}, std::pair{"JA", 1}}) {
    SCOPED_TRACE(language);
    GameLanguage::SetLanguage(language);
    // At 0.7 of the natural width the phrase cannot fit at full size, while three lines of height
    // leave room to wrap.
    Node& node = BuildLayout(
        Format(R"(<label text="{0}" size="{1} {2}"/>)", phrase, natural.x * 0.7F, natural.y * 3));
    const Rect shown = node.Get<Label>()->TextRect();
    EXPECT_LT(shown.Size().x, natural.x * 0.7F + 1);
    // The Japanese line has to shrink to fit, to about 0.7 of its height, which is 0.3 from 1 and
    // inside the tolerance. Two lines give about 2.
    EXPECT_NEAR(shown.Size().y / natural.y, lines, 0.35);
  }
}

TEST(TextTables, TheFirstRowWithAKeyWins) {
  TextTables tables;
  // A row without a KEY adds nothing, so the table expected below has a single entry.
  tables.AddRow({{"EN", "keyless"}});
  tables.AddRow({{"KEY", "a"}, {"EN", "first"}});
  tables.AddRow({{"KEY", "a"}, {"EN", "second"}});
  EXPECT_EQ(*tables.Find("EN"), (TextTables::Table{{"a", "first"}}));
}

TEST(ShippedTexts, EachIsDefinedOnceInEveryLanguageWithTheSamePlaceholders) {
  // Kept outside both loops, so a key repeated in another file is caught too.
  std::set<std::string> keys;
  for (const std::string& path : Content::List("text", ".json")) {
    for (TextTables::Table& row : LoadTable<std::vector<TextTables::Table>>(path)) {
      SCOPED_TRACE(path + ": " + row["KEY"]);
      EXPECT_TRUE(keys.insert(row["KEY"]).second) << "is defined twice";
      for (const LanguageAsset& language : GameLanguage::Languages()) {
        const std::string& code = language.lang_code;
        EXPECT_NE(row[code], "") << code;
        EXPECT_EQ(Placeholders(row[code]), Placeholders(row["EN"])) << code;
      }
    }
  }
}

}  // namespace
}  // namespace roost
