#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/track.h"

namespace roost {

/// Keyframes for the nodes of a layout.
struct NodeClip {
  struct NodeTrack {
    /// An index into `ClipSet::nodes`.
    int node;
    Track track;
  };

  std::string name;
  float length = 0;
  std::vector<NodeTrack> tracks;
  /// Drawn at the pace of the screen's other ambient motion: see `FramePace`.
  bool ambient = false;
};

/// A file of clips for a `ClipPlayer`. docs/layouts.md describes it.
struct ClipSet {
  /// The ids that the tracks name; an empty one is the player's own node.
  std::vector<std::string> nodes;
  std::vector<NodeClip> clips;

  /// The clips of `content/rigs/<name>.xml`, read on first use and kept. Throws `ContentError`.
  static const ClipSet& Get(std::string_view name);

  /// Null when there is none of that name.
  const NodeClip* Find(std::string_view name) const;
};

}  // namespace roost
