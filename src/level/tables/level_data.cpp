/*
 * Fills the level list from a sheet or from JSON text; loading a sheet also rewrites the table's
 * file as a JSON list.
 */
#include "level/tables/level_data.h"

#include <fstream>

#include "data/sheets/csv_online_reader.h"
#include "platform/core/content.h"
#include "platform/core/format.h"

namespace roost {

void LevelData::LoadData(std::string_view documentId) {
  levelData.levels.clear();
  std::string text;
  for (const SheetRow& cells : CSVOnlineReader::ReadGSheet(documentId, sheetID)) {
    const Json row = Json::Object(cells.begin(), cells.end());
    levelData.levels.emplace_back(row);
    text += (text.empty() ? "[\n  " : ",\n  ") + row.ToString();
  }
  // The file is opened only once every row has parsed, and not at all for an empty sheet.
  // std::endl flushes, so the test also sees a failed write.
  if (text.empty() || !(std::ofstream(Content::Locate(data)) << text << "\n]" << std::endl)) {
    Log::Error("Level load failed");
    return;
  }
  Log::Info(Format("Level load success {0}", levelData.levels.size()));
}

void LevelData::ReadLocalData(std::string_view text) {
  const Json rows = Json::Parse(text);
  // The new list is complete before it replaces the old one, so a bad row leaves the old levels.
  levelData.levels = std::vector<Level>(rows.Items().begin(), rows.Items().end());
  Log::Info("Read LevelData success");
}

}  // namespace roost
