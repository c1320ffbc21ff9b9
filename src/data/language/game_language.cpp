/*
 * Keeps the current code, text table and font row as shared state, and looks texts up in that
 * table. `SetLanguage` is the one place that changes them. The getters for texts, fonts and the
 * code first choose a starting language if no table is set, so they work before the component is
 * created.
 */
#include "data/language/game_language.h"

#include <algorithm>
#include <cctype>

#include "data/language/text_tables.h"
#include "platform/core/device.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_value.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr StoredText kSavedCode{"SETTING_LANG"};

std::string currentCode;
// Null until a language with texts is chosen. It points into the static tables, which stay loaded.
const TextTables::Table* currentTable = nullptr;
LanguageAsset currentAsset;

const TextTables& Tables() {
  static const TextTables tables = TextTables::LoadShipped();
  return tables;
}

// Null when the code isn't in the list that the player may choose from.
const LanguageAsset* FindOffered(std::string_view code) {
  const std::vector<LanguageAsset>& offered = GameLanguage::Languages();
  const auto found = std::ranges::find(offered, code, &LanguageAsset::lang_code);
  return found == offered.end() ? nullptr : &*found;
}

void ChooseStartingLanguage() {
  const std::string saved = kSavedCode.Get();
  // A saved code needs only a text table to be taken up again, while the device's language must be
  // among those offered.
  if (Tables().Find(saved)) return GameLanguage::SetLanguage(saved);
  const std::string device = Device::Language();
  Log::Info("System Language: " + device);
  GameLanguage::SetLanguage(FindOffered(device) ? device : GameLanguage::kDefaultCode);
}

const std::string* FindText(std::string_view key) {
  if (!currentTable) ChooseStartingLanguage();
  // Still null when the chosen language has no texts either; the key then counts as missing.
  if (!currentTable) return nullptr;
  const auto found = currentTable->find(key);
  return found == currentTable->end() ? nullptr : &found->second;
}

}  // namespace

ROOST_COMPONENT(GameLanguage);

void GameLanguage::OnCreate() { ChooseStartingLanguage(); }

std::string GameLanguage::Get(std::string_view key) {
  if (const std::string* text = FindText(key)) return *text;
  Fault(Format("[GameLanguage]: key({0}) is empty value", key));
  return "empty!!";
}

bool GameLanguage::Has(std::string_view key) { return FindText(key) != nullptr; }

void GameLanguage::SetLanguage(std::string_view code) {
  currentCode = code;
  const TextTables::Table* table = Tables().Find(code);
  if (!table) return;
  currentTable = table;
  // The table is set before this, because `Get` without one would choose a starting language and
  // come back into this method.
  Label::SetTranslator([](std::string_view key) { return Get(key); });
  // The codes are the languages' own two letters, in capitals.
  std::string tag(code);
  // "EN" becomes "en". The unsigned char matters: `std::tolower` is undefined for negative values.
  std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
  Label::SetLanguage(std::move(tag));
  // A language with texts that isn't offered is shown now, but the fonts and the saved choice stay
  // as they were.
  if (const LanguageAsset* asset = FindOffered(code)) {
    currentAsset = *asset;
    kSavedCode.Set(code);
  }
}

const std::string& GameLanguage::CurrentCode() {
  if (!currentTable) ChooseStartingLanguage();
  return currentCode;
}

std::string GameLanguage::Font() {
  if (!currentTable) ChooseStartingLanguage();
  return currentAsset.font;
}

std::string GameLanguage::TMFont() {
  if (!currentTable) ChooseStartingLanguage();
  return currentAsset.tm_font;
}

const std::vector<LanguageAsset>& GameLanguage::Languages() {
  static const auto languages = LoadTable<std::vector<LanguageAsset>>("config/languages.json");
  return languages;
}

}  // namespace roost
