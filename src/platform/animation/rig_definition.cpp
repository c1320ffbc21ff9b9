#include "platform/animation/rig_definition.h"

#include <algorithm>
#include <map>

#include "platform/animation/rig_reader.h"
#include "platform/core/prefetch.h"

namespace roost {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

const RigDefinition& RigDefinition::Get(std::string_view name) {
  static auto& loaded = *new std::map<std::string, RigDefinition, std::less<>>;
  const auto found = loaded.find(name);
  return (found != loaded.end() ? found : loaded.emplace(name, ReadRig(name)).first)->second;
}

const RigSkin* RigDefinition::FindSkin(std::string_view name) const {
  return FindNamed(skins, name);
}

const RigClip* RigDefinition::FindClip(std::string_view name) const {
  return FindNamed(clips, name);
}

void RigDefinition::Sample(const RigClip* clip, float time, std::vector<Pose>& poses) const {
  // A board's birds are rarely still in the cache once the frame before was drawn: the clip is
  // asked for before the rest poses are copied, so that the waits overlap.
  if (clip) {
    Prefetch(clip->tracks);
    Prefetch(clip->keys);
  }
  poses.resize(bones.size());
  std::ranges::transform(bones, poses.begin(), &RigBone::rest);
  if (!clip) return;
  for (const auto& [bone, channel, firstKey, keyCount] : clip->tracks) {
    const std::span keys(clip->keys.data() + firstKey, keyCount);
    Track::Apply(channel, keys, time, bones[bone].rest, poses[bone]);
  }
}

}  // namespace roost
