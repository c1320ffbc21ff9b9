/*
 * Turns a rig file into a `ClipSet` and keeps it for the rest of the run. While the clips are
 * read, each node id is swapped for an index into one list that the whole file shares, so a player
 * has to look up each node only once for all its clips.
 */
#include "platform/animation/clip_set.h"

#include <map>

#include "platform/core/xml.h"

namespace roost {
namespace {

int IndexOfNode(ClipSet& set, std::string_view id) {
  auto found = std::ranges::find(set.nodes, id);
  // New ids go to the end, so indices already stored in tracks stay right.
  if (found == set.nodes.end()) found = set.nodes.emplace(found, id);
  return static_cast<int>(found - set.nodes.begin());
}

NodeClip ReadClip(const XmlElement& element, ClipSet& set) {
  if (element.name != "clip") element.Fail("expected <clip>");
  element.AllowOnly({"name", "length", "ambient"});
  NodeClip clip{element.Require("name"), element.Require<float>("length")};
  clip.ambient = element.Get("ambient", false);
  if (clip.length < 0) element.FailValue("length");
  for (const XmlElement& child : element.children) {
    if (child.name != "track") child.Fail("expected <track>");
    // `nodes` holds views into this string, so it must live as long as they do.
    const auto ids = child.Get<std::string>("node", "");
    std::vector<std::string_view> nodes = Words(ids);
    // A track for "a b" is stored twice, once for each node; one without a node gets the empty id.
    if (nodes.empty()) nodes.emplace_back();
    for (const Track& track : Track::Read(child, "node")) {
      for (const std::string_view id : nodes) clip.tracks.push_back({IndexOfNode(set, id), track});
    }
  }
  return clip;
}

ClipSet Read(std::string_view name) {
  const XmlElement root = LoadXml("rigs/" + std::string(name) + ".xml");
  if (root.name != "clips") root.Fail("expected <clips>");
  ClipSet set;
  for (const XmlElement& child : root.children) set.clips.push_back(ReadClip(child, set));
  return set;
}

}  // namespace

const ClipSet& ClipSet::Get(std::string_view name) {
  // Never destroyed, and a map does not move its entries, so references and clip pointers handed
  // out stay valid while further files load.
  static auto& loaded = *new std::map<std::string, ClipSet, std::less<>>;
  const auto found = loaded.find(name);
  // `Read` runs before anything is stored: if it throws, no half-read set remains and the next
  // call tries again.
  return (found != loaded.end() ? found : loaded.emplace(name, Read(name)).first)->second;
}

const NodeClip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &NodeClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace roost
