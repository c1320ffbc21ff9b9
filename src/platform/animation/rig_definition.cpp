#include "platform/animation/rig_definition.h"

#include <algorithm>
#include <map>

#include "platform/animation/rig_reader.h"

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
  poses.resize(bones.size());
  std::ranges::transform(bones, poses.begin(), &RigBone::rest);
  if (!clip) return;
  // Each track's keys lie apart on the heap, and a board's birds are rarely still in the cache.
  for (const auto& each : clip->tracks) each.track.Prefetch();
  for (const auto& [bone, track] : clip->tracks) {
    track.Apply(time, bones[bone].rest, poses[bone]);
  }
}

}  // namespace roost
