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

  void Members(auto& member) {
    member("name", name);
    member("lang_code", lang_code);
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

  static const std::vector<LanguageAsset>& Languages();

 protected:
  void OnCreate() override;
};

}  // namespace roost
