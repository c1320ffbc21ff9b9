// Downloads the sheet of texts that content/config/web.json names, and prints it in the form of a
// file for content/text.

#include <cstdio>

#include "data/config/web_config.h"
#include "data/language/game_language.h"
#include "data/sheets/csv_online_reader.h"

namespace roost {
namespace {

std::string DownloadTexts() {
  const WebConfig& web = WebConfig::Instance();
  std::string lines;
  for (SheetRow& row : CSVOnlineReader::ReadGSheet(web.docID, web.sheetID)) {
    if (row["KEY"].empty()) continue;
    Json texts = Json::Object{{"KEY", row["KEY"]}};
    for (const LanguageAsset& language : GameLanguage::Languages()) {
      texts.Set(language.lang_code, row[language.lang_code]);
    }
    lines += (lines.empty() ? "" : ",\n") + texts.ToString();
  }
  if (lines.empty()) {
    throw FatalError("No texts came. Check sheetServer, docID and sheetID in config/web.json.");
  }
  return "[\n" + lines + "\n]";
}

}  // namespace
}  // namespace roost

int main() {
  try {
    std::puts(roost::DownloadTexts().c_str());
    return 0;
  } catch (const roost::FatalError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
