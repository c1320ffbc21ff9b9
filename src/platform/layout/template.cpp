/*
 * Finds layouts by path and builds copies of them. Each layout is expanded once, on its first
 * build, and later copies come from the stored result, so a change to its file is not seen after
 * that.
 */
#include "platform/layout/template.h"

#include <map>

#include "platform/core/content.h"
#include "platform/layout/expansion.h"
#include "platform/layout/layout_builder.h"

namespace roost {
namespace {

constexpr std::string_view kFolder = "layouts/";
constexpr std::string_view kEnding = ".xml";

// By template path. A map keeps references to its entries valid as others are added, which
// `Expanded` relies on.
std::map<std::string, XmlElement> expanded;

std::string FileOf(std::string_view path) {
  return std::string(kFolder).append(path).append(kEnding);
}

const XmlElement& Expanded(const std::string& path) {
  auto found = expanded.find(path);
  // When expansion throws, nothing is stored, and the next call tries again.
  if (found == expanded.end()) found = expanded.emplace(path, ExpandLayout(FileOf(path))).first;
  return found->second;
}

}  // namespace

std::vector<Template> Template::AllIn(std::string_view folder) {
  std::vector<Template> all;
  for (const std::string& file : Content::List(std::string(kFolder).append(folder), kEnding)) {
    if (file.starts_with(kKitFolder)) continue;
    // "layouts/shop/main.xml" becomes "shop/main".
    all.emplace_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
  }
  return all;
}

// Without a slash `rfind` gives `npos`, and adding one wraps to 0, so the whole path is the name.
std::string Template::Name() const { return _path.substr(_path.rfind('/') + 1); }

bool Template::Exists() const { return expanded.contains(_path) || Content::Exists(FileOf(_path)); }

Node& Template::Build(Node& parent) const {
  Node& copy = LayoutBuilder::Build(Expanded(_path), parent);
  if (copy.name.empty()) copy.name = Name();
  return copy;
}

Node& Template::Instantiate(Node& parent) const {
  Node& copy = Build(parent);
  // The root's own flag is applied only now, once everything in the copy is bound.
  copy.SetActive(Expanded(_path).Get("active", true));
  return copy;
}

void Template::FailMissingComponent() const {
  throw ContentError(FileOf(_path), 0, "it lacks the component that the code expects");
}

// Leaves `value` alone when there is no such layout.
bool ParseValue(std::string_view text, Template& value) {
  Template named{std::string(text)};
  if (!named.Exists()) return false;
  value = std::move(named);
  return true;
}

}  // namespace roost
