#include "platform/outside/backend/device_id.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>

#include "platform/core/log.h"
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

void Keep(const std::string& path, const std::string& id) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const bool kept = file >= 0 && write(file, id.data(), id.size()) == std::ssize(id);
  if (file >= 0) close(file);
  if (!kept) Log::Error("Cannot keep the device id, so this account lasts for this run only");
}

std::string ReadOrDraw(const std::string& path) {
  std::string id;
  std::ifstream(path) >> id;
  if (id.size() == kDigits) return id;
  id = Draw();
  if (!path.empty()) Keep(path, id);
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
