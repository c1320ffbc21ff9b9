/*
 * Turns each call into one JSON object, which goes to the file when the folder is open and has
 * room, and to the listeners in either case.
 */
#include "platform/outside/service_log.h"

#include <filesystem>
#include <fstream>

#include "platform/storage/data_folder.h"

namespace roost::ServiceLog {
namespace {

void Append(const std::string& line) {
  const std::string path = DataFolder::File("services.jsonl");
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // A missing file sets `error`, which skips the renaming, and the append below then creates it.
  if (!error && size + line.size() > kMaxFileBytes) {
    std::filesystem::rename(path, DataFolder::File("services.1.jsonl"), error);
    // The line is dropped, so that the file does not outgrow its limit.
    if (error) return;
  }
  std::ofstream(path, std::ios::app) << line;
}

}  // namespace

void Record(Service service, std::string_view call, Json::Object args) {
  const Json entry = Json::Object{
      {"service", Outside::NameOf(service)}, {"call", call}, {"args", std::move(args)}};
  if (DataFolder::IsOpen() && !DataFolder::IsShortOfRoom()) Append(entry.ToString() + '\n');
  OnRecorded()(entry);
}

Event<const Json&>& OnRecorded() {
  static Event<const Json&> event;
  return event;
}

}  // namespace roost::ServiceLog
