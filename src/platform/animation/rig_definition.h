#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/track.h"
#include "platform/render/draw_list.h"

namespace roost {

struct RigBone {
  /// An index below this bone's own, or -1.
  int parent = -1;
  /// Relative to the parent's joint.
  Pose rest;
};

/// One picture of a skin.
struct RigPart {
  int bone = 0;
  Picture picture;
  /// From the picture to its bone.
  Affine placement;
  Paint paint;
  /// The picture's outline and the detail that `placement` asks of it, worked out once: every
  /// bird on the board draws each of its parts every frame.
  std::array<Vec2, 4> corners;
  float detail = 1;
};

struct RigSkin {
  std::string name;
  /// Back to front.
  std::vector<RigPart> parts;
};

struct RigEvent {
  std::string name;
  float time = 0;
};

struct RigClip {
  /// One keyed channel of a bone: `keyCount` of the clip's `keys` from `firstKey` on.
  struct BoneTrack {
    int bone;
    Channel channel;
    std::uint32_t firstKey;
    std::uint32_t keyCount;
  };

  std::string name;
  float length = 0;
  /// Applied in order, so that a later track of a channel wins.
  std::vector<BoneTrack> tracks;
  /// The keys of all the tracks side by side: every bird on the board samples its clip every
  /// frame, and keys that lay apart on the heap kept it waiting for memory.
  std::vector<Track::Key> keys;
  /// Drawn at the pace of the screen's other ambient motion: see `FramePace`.
  bool ambient = false;
  /// In order of time.
  std::vector<RigEvent> events;
};

/// A rig file with all that it inherits worked in, shared by every figure that uses it.
/// docs/art.md describes the file.
struct RigDefinition {
  /// The first bone is the root, which sits on the node's pivot.
  std::vector<RigBone> bones;
  /// Never empty: a rig that names no skin has one with an empty name.
  std::vector<RigSkin> skins;
  std::vector<RigClip> clips;
  int firstSkin = 0;
  float mix = 0;

  /// The rig `content/rigs/<name>.xml`, read on first use and kept. Throws `ContentError`.
  static const RigDefinition& Get(std::string_view name);

  /// Each gives null when there is none of that name.
  const RigSkin* FindSkin(std::string_view name) const;
  const RigClip* FindClip(std::string_view name) const;

  /// Sets `poses`, one a bone, to `clip` at `time`, or to the rest pose when there is no clip.
  void Sample(const RigClip* clip, float time, std::vector<Pose>& poses) const;
};

}  // namespace roost
