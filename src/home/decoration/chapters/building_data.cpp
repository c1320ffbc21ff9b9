/*
 * Loads the decoration tasks at startup and deals them out to the chapters in the shared chapter
 * table. The rows come from the local table if it has content, and otherwise from a download that
 * is also written to that path. It also hands out the building template for a chapter's index.
 */
#include "home/decoration/chapters/building_data.h"

#include <fstream>
#include <optional>

#include "data/sheets/csv_online_reader.h"
#include "home/decoration/chapters/chapter_data.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

// Gives nothing if a number does not parse, a text is empty, or the cost is 0 or less.
std::optional<DecorBuilding> ReadTask(SheetRow row) {
  DecorBuilding task{.Name = row["task name"], .Task = row["key task"]};
  const bool complete = ParseValue(row["area id"], task.id) &&
                        ParseValue(row["star cost"], task.Stars) && !task.Name.empty() &&
                        !task.Task.empty();
  return complete && task.Stars > 0 ? std::optional(task) : std::nullopt;
}

}  // namespace

ROOST_COMPONENT(BuildingData);

void BuildingData::Bind(Binder& bind) {
  bind.Field("docID", _docID);
  bind.Field("sheetID", _sheetID);
  bind.Field("data", _data);
  bind.Field("buildings", _buildings);
  // `GetBuilding` clamps to the number of chapters, not to the size of this list, so the list must
  // be at least as long.
  if (std::ssize(_buildings) < ChapterDataSO::Instance().Count()) {
    bind.Fail("every chapter needs a building");
  }
}

void BuildingData::OnCreate() {
  SingletonComponent::OnCreate();
  // A file holding only whitespace counts as absent.
  const bool shipped = Content::Exists(_data) && !Trim(Content::Read(_data)).empty();
  Distribute(shipped ? LoadTable<Sheet>(_data) : Download());
}

const Template& BuildingData::GetBuilding(int index) const {
  return _buildings[ChapterDataSO::Instance().Clamp(index)];
}

void BuildingData::Distribute(const Sheet& rows) {
  ChapterDataSO& table = ChapterDataSO::Instance();
  // Without this, a second call would append every task again.
  for (ChapterData& chapter : table.chapterDatas) chapter.decorBuildings.clear();
  for (const SheetRow& row : rows) {
    const std::optional<DecorBuilding> task = ReadTask(row);
    if (!task) {
      Log::Error(Format("A decoration task is left out: {0}", ToJson(row).ToString()));
    } else if (task->id >= 1 && task->id <= table.Count()) {
      // Area ids start at 1, so id 1 goes to index 0. Tasks keep the order of their rows, which is
      // the order in which they are done.
      table.chapterDatas[task->id - 1].decorBuildings.push_back(*task);
    }
  }
}

Sheet BuildingData::Download() const {
  Sheet rows = CSVOnlineReader::ReadGSheet(_docID, _sheetID);
  // Returning here keeps an empty download from overwriting the file.
  if (rows.empty()) {
    Log::Error("The decoration tasks could not be downloaded");
    return rows;
  }
  std::string lines;
  for (const SheetRow& row : rows)
    lines += (lines.empty() ? "  " : ",\n  ") + ToJson(row).ToString();
  // `std::endl` flushes, so a failed write shows in the stream state tested here. The rows are
  // still returned.
  if (!(std::ofstream(Content::Locate(_data)) << "[\n" << lines << "\n]" << std::endl)) {
    Log::Error(Format("{0} could not be written", _data));
  }
  return rows;
}

}  // namespace roost
