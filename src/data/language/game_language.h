#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/format.h"
#include "platform/scene/component.h"

namespace roost {

/// A language that the player may choose: a row of config/languages.json.
struct LanguageAsset {
  /// In the language itself.
  std::string name;
  std::string lang_code;
  /// The font families of plain and of rich labels; empty leaves a label its own.
  std::string font;
  std::string tm_font;

  void Members(auto& member) {
    member("name", name);
    member("lang_code", lang_code);
    member("font", font);
    member("tm_font", tm_font);
  }
};

/// Hands out texts in the current language. When created, or at first use, it takes the saved
/// language, else the device's, else English.
class GameLanguage : public Component {
 public:
  static constexpr std::string_view kDefaultCode = "EN";

  /// A missing key is a fault, and reads "empty!!".
  static std::string Get(std::string_view key);

  /// The text with its placeholders filled in.
  template <class First, class... Rest>
  static std::string Get(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Get(key), first, rest...);
  }

  static bool Has(std::string_view key);

  /// Makes the language current and saves the choice; with a code that has no texts, the texts stay
  /// as they are. Labels that show a key follow at once.
  static void SetLanguage(std::string_view code);

  /// The code last chosen.
  static const std::string& CurrentCode();
  static bool DefaultLanguage() { return CurrentCode() == kDefaultCode; }

  /// The current language's font families, each empty when it names none.
  static std::string Font();
  static std::string TMFont();

  static const std::vector<LanguageAsset>& Languages();

 protected:
  void OnCreate() override;
};

}  // namespace roost
