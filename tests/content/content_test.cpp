/*
 * Walks the game's content on disk and checks that it loads, agrees with itself and covers what
 * the sources refer to. Paths come from Content::List; NamesIn turns them into loadable names for
 * the picture and rig tests, while TextRows flattens the text tables into one list of rows for the
 * others. The tests keep no state between them, so they can run in any order. Most checks are
 * EXPECTs, so one run reports many faults.
 */
#include "platform/core/content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "platform/animation/clip_set.h"
#include "platform/animation/rig_definition.h"
#include "platform/core/json.h"
#include "platform/core/xml.h"
#include "platform/render/artwork.h"
#include "platform/render/picture.h"
#include "platform/render/text/text_layout.h"

namespace roost {
namespace {

// These double as the column names looked up in a text row, so they must match the JSON fields
// exactly.
constexpr const char* kLanguages[] = {"EN", "NL", "FR", "DE", "IT", "JA", "KO", "PT", "ES", "VI"};

/// The files beneath `folder`, by the names under which the game loads them.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names = Content::List(folder, extension);
  for (std::string& name : names) {
    // Drops the folder, the slash after it and the extension: "art/bird.svg" in "art" keeps 12 - 3
    // - 1 - 4 = 4 characters from index 4, "bird".
    name = name.substr(folder.size() + 1, name.size() - folder.size() - 1 - extension.size());
  }
  // An empty list would let the callers' loops pass without checking anything.
  EXPECT_FALSE(names.empty()) << folder;
  return names;
}

std::vector<Json> TextRows() {
  std::vector<Json> rows;
  for (const std::string& path : Content::List("text", ".json")) {
    const Json table = Json::Load(path);
    rows.insert(rows.end(), table.Items().begin(), table.Items().end());
  }
  return rows;
}

/// The placeholders and inline sprites of a text.
std::set<std::string> Slots(const std::string& text) {
  // A set ignores order and repeats, so a translation may move its slots: "{0} of {1}" and "{1}:
  // {0}" compare equal.
  static const std::regex kSlot(R"(\{[^}]*\}|<sprite[^>]*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kSlot), {}};
}

void ExpectKeysIn(const XmlElement& element, const std::set<std::string>& keys) {
  for (const auto& [name, value] : element.attributes) {
    // Only a value that is one whole key is looked up; one with a "$", a space or a comma is
    // passed over.
    if (!value.starts_with("txt_") || value.find_first_of("$ ,") != value.npos) continue;
    EXPECT_TRUE(keys.contains(value)) << element.file << ":" << element.line << ": " << value;
  }
  for (const XmlElement& child : element.children) ExpectKeysIn(child, keys);
}

TEST(Content, EveryPictureAndRigLoads) {
  for (const std::string& name : NamesIn("art", ".svg")) EXPECT_TRUE(Picture::Load(name)) << name;
  for (const std::string& name : NamesIn("rigs", ".xml")) {
    // The folder mixes two kinds of file, told apart by the root element.
    if (LoadXml("rigs/" + name + ".xml").name == "rig") {
      RigDefinition::Get(name);
    } else {
      ClipSet::Get(name);
    }
  }
}

TEST(Content, SlowEveryPictureRasterises) {
  constexpr float kThumbnail = 64;
  for (const std::string& name : NamesIn("art", ".svg")) {
    const Picture picture = Picture::Load(name);
    // Stops the test here, since the next line uses the picture's artwork.
    ASSERT_TRUE(picture) << name;
    // The scale shrinks or enlarges by the size's length: 256 gives 64 / 256 = 0.25.
    EXPECT_NO_THROW(picture.GetArtwork()->Rasterise(kThumbnail / picture.Size().Length())) << name;
  }
}

TEST(Content, EveryTextIsDefinedOnceInTenMatchingLanguages) {
  std::set<std::string> keys;
  for (const Json& row : TextRows()) {
    const std::string key = row["KEY"].AsString();
    EXPECT_TRUE(keys.insert(key).second) << key << " is defined twice";
    for (const char* language : kLanguages) {
      const std::string text = row[language].AsString();
      EXPECT_FALSE(text.empty()) << key << " lacks " << language;
      EXPECT_EQ(Slots(text), Slots(row["EN"].AsString())) << key << " in " << language;
    }
  }
}

TEST(Content, SlowTheFontsHaveEveryGlyph) {
  const TextStyle style;
  for (const Json& row : TextRows()) {
    for (const char* language : kLanguages) {
      const std::vector<TextRun> runs = ParseMarkup(row[language].AsString(), style.fontSize);
      EXPECT_FALSE(TextLayout::Fit(runs, style, {}).missingGlyph)
          << row["KEY"].AsString() << " in " << language;
    }
  }
}

TEST(Content, SlowWhatCodeAndLayoutsNameExists) {
  std::set<std::string> keys;
  for (const Json& row : TextRows()) keys.insert(row["KEY"].AsString());
  for (const std::string& path : Content::List("layouts", ".xml"))
    ExpectKeysIn(LoadXml(path), keys);

  // The inner lambda copies both strings, as the parameters are gone by the time a check runs.
  const auto file = [](std::string before, std::string after) {
    return [=](const std::string& name) { return Content::Exists(before + name + after); };
  };
  // By what stands just before a whole string literal; one that is added to is only a prefix.
  const std::map<std::string, std::function<bool(const std::string&)>> checks = {
      {"GameLanguage::Get(", [&](const std::string& key) { return keys.contains(key); }},
      {"SetKey(", [&](const std::string& key) { return keys.contains(key); }},
      {"Picture::Load(", Picture::Exists},
      {"SoundClip::Load(", file("sounds/", ".ogg")},
      {"GetSFX(", file("sounds/SFX/", ".ogg")},
      {"Template(", file("layouts/", ".xml")},
      {"Screens::Load(", file("layouts/screens/", ".xml")},
      {"Screens::Add(", file("layouts/screens/", ".xml")}};
  // Group 1 is the call just before the literal, if any, and group 2 its text.
  // `label->SetKey("txt_ok")` yields "SetKey(", because "->" cannot be part of the group; a
  // literal followed by "+" does not match.
  const std::regex literal(R"re(([\w:]+\()?"([^"]+)"\s*[,;)}:])re");

  const auto sources = std::filesystem::path(Content::Root()).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (line.find('"') == line.npos || Trim(line).starts_with("//")) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end;
           ++match) {
        const std::string name = (*match)[2];
        // A whole key is checked wherever it stands, even outside a call, by borrowing the
        // "SetKey(" check. Other literals need a listed call before them; with none, group 1 is
        // empty and finds no check.
        const bool isKey = name.starts_with("txt_") && name.find('{') == name.npos;
        const auto check = checks.find(isKey ? "SetKey(" : (*match)[1].str());
        if (check == checks.end()) continue;
        EXPECT_TRUE(check->second(name)) << entry.path() << " names \"" << name << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace roost
