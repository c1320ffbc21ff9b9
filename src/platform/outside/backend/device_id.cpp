#include "platform/outside/backend/device_id.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/data_folder.h"

namespace roost::DeviceId {
namespace {

constexpr std::size_t kDigits = 32;

/// Not from `Random`: two games with one seed must not share an account.
std::string Draw() {
  std::random_device entropy;
  std::string id;
  while (id.size() < kDigits) id += "0123456789abcdef"[entropy() % 16];
  return id;
}

/// Written beside the file and then moved into its place, so that a kill leaves the whole id.
void Keep(const std::string& path, const std::string& id) {
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  bool kept = file >= 0 && write(file, id.data(), id.size()) == std::ssize(id);
  if (file >= 0) kept = close(file) == 0 && kept;
  kept = kept && std::rename(draft.c_str(), path.c_str()) == 0;
  if (kept) return;
  unlink(draft.c_str());
  Log::Error("Cannot keep the device id, so this account lasts for this run only");
}

/// The old id may be all that leads back to the player's account, so it is never overwritten.
void KeepUnreadable(const std::string& path) {
  const std::string aside = DamagedFile::UnusedName(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  Log::Error(error ? Format("The device id in {0} is unreadable, and cannot be kept aside: {1}. "
                            "This run logs in as a new player.",
                            path, error.message())
                   : Format("The device id in {0} is unreadable, and is kept as {1}. From now on "
                            "this install logs in as a new player.",
                            path, aside));
}

std::string ReadOrDraw(const std::string& path) {
  std::string id;
  std::ifstream(path) >> id;
  if (id.size() == kDigits) return id;
  id = Draw();
  if (path.empty()) return id;
  std::error_code error;
  if (std::filesystem::exists(path, error)) KeepUnreadable(path);
  // Where the old file could not be moved, this id lasts for this run only.
  if (!std::filesystem::exists(path, error)) Keep(path, id);
  return id;
}

}  // namespace

std::string Digest() {
  static std::map<std::string, std::string> idByFile;
  const std::string path = DataFolder::File("device_id");
  std::string& id = idByFile[path];
  if (id.empty()) id = ReadOrDraw(path);

  g_autofree gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, id.c_str(), -1);
  return digest;
}

}  // namespace roost::DeviceId
