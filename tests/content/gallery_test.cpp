#include "drive/gallery.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "data/language/game_language.h"
#include "data/language/text_tables.h"
#include "home/collection/profile_data_so.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

TEST(Content, EveryScreenAndPopupBinds) {
  for (const char* folder : {"screens", "PopupBase", "sheets"}) {
    for (const Template& layout : Template::AllIn(folder)) {
      Guarded([&layout] { layout.Build(Stage::Persistent()).Destroy(); });
    }
  }
}

class SlowGallery : public testing::TestWithParam<const char*> {};

TEST_P(SlowGallery, OpensWithoutAFaultOrAClippedText) {
  Driver game({.language = GetParam()});
  WalkGallery(game, [](const std::string& name, Node& root) {
    // Hidden labels too: most are other states of the same popup.
    for (const Label* label : root.FindAll<Label>()) {
      EXPECT_FALSE(label->IsClipped()) << name << ": " << label->Text();
      EXPECT_FALSE(label->HasMissingGlyph()) << name << ": " << label->Text();
    }
  });
}

TEST_P(SlowGallery, FitsEveryBirdsNameAndTitleWhereverOneIsShown) {
  Driver game({.language = GetParam()});
  std::set<std::string> names;
  std::set<std::string> titles;
  for (const ProfileData& row : ProfileDataSO::Instance().profileData) {
    titles.insert(row.ShownTitle());
    for (int skin = 0; skin < row.SkinCount(); ++skin) names.insert(row.ShownSkinName(skin));
  }
  // A label that shows one bird's name in the gallery must have room for the longest of them.
  WalkGallery(game, [&](const std::string& name, Node& root) {
    for (Label* label : root.FindAll<Label>()) {
      const std::string shown = label->Text();
      const std::set<std::string>* family = names.contains(shown)    ? &names
                                            : titles.contains(shown) ? &titles
                                                                     : nullptr;
      if (!family) continue;
      for (const std::string& text : *family) {
        label->SetText(text);
        EXPECT_FALSE(label->IsClipped()) << name << ": " << text;
      }
      label->SetText(shown);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Content, SlowGallery,
                         testing::Values("EN", "NL", "FR", "DE", "IT", "JA", "KO", "PT", "ES",
                                         "VI"),
                         [](const auto& test) { return test.param; });

/// The Latin words that a Japanese player may meet: those its own texts use, the names of the
/// languages on offer, and the names of the sites that the game links to.
std::set<std::string, std::less<>> LatinWordsOfJapanese(const std::regex& word) {
  std::set<std::string, std::less<>> words = {"Facebook", "Instagram", "Discord"};
  const auto add = [&](const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
      words.insert(it->str());
    }
  };
  const TextTables tables = TextTables::LoadShipped();
  for (const auto& [key, text] : *tables.Find("JA")) add(text);
  for (const LanguageAsset& language : GameLanguage::Languages()) add(language.name);
  return words;
}

TEST(Content, SlowAJapanesePlayerReadsNoEnglish) {
  const std::regex word(R"(\b[A-Za-z]{2,}\b)");
  const auto allowed = LatinWordsOfJapanese(word);
  Driver game({.language = "JA"});
  WalkGallery(game, [&](const std::string& name, Node& root) {
    // The sheets show the kit to its developers.
    if (name.starts_with("sheet_")) return;
    for (const Label* label : root.FindAll<Label>()) {
      const std::string text = label->PlainText();
      for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        EXPECT_TRUE(allowed.contains(it->str())) << name << ": " << text;
      }
    }
  });
}

}  // namespace
}  // namespace roost
