/*
 * Moves a node and its descendants through keyframes by writing poses straight into them. `Sample`
 * puts the former clip's nodes back to rest, chooses the new clip and shows one frame; `Play`
 * builds on it and lets `OnFrame` carry the time on. All drawing goes through `ForEachTrack`,
 * which looks nodes up lazily by their index in the clip set.
 */
#include "platform/animation/clip_player.h"

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

Pose PoseOf(const Node& node) {
  const Group* group = node.Get<Group>();
  return {node.anchoredPosition, node.rotation, node.scale, group ? group->alpha : 1};
}

}  // namespace

ROOST_COMPONENT(ClipPlayer);

void ClipPlayer::Bind(Binder& bind) {
  std::string source;
  bind.Field("src", source);
  bind.Field("clip", _ownClip);
  bind.Field("loop", _ownClipLoops);
  bind.Field("speed", speed);
  if (!source.empty()) SetClips(source);
}

void ClipPlayer::SetClips(std::string_view source) {
  // The old state goes first, because `_clip` points into the old set and `_targets` is indexed by
  // its nodes. If loading fails, `_set` stays null and `Has` is false for every name.
  _source = source;
  _set = nullptr;
  _clip = nullptr;
  _playing = false;
  Guarded([this] { _set = &ClipSet::Get(_source); });
  _targets.assign(_set ? _set->nodes.size() : 0, {});
}

const NodeClip* ClipPlayer::RequireClip(std::string_view name) const {
  if (Has(name)) return _set->Find(name);
  Fault(Format("\"{0}\" has no clip \"{1}\"", _source, name));
  return nullptr;
}

float ClipPlayer::Length(std::string_view clip) const {
  const NodeClip* found = RequireClip(clip);
  return found ? found->length : 0;
}

const ClipPlayer::Target& ClipPlayer::TargetAt(int index) {
  std::optional<Target>& target = _targets[index];
  if (target) return *target;
  const std::string& id = _set->nodes[index];
  Node* node = id.empty() ? &GetNode() : GetNode().Find(id);
  if (node) return target.emplace(node, PoseOf(*node));
  Fault(Format("\"{0}\" moves \"{1}\", which \"{2}\" lacks", _source, id, GetNode().name));
  // The empty target is kept as well, so a missing node is a fault once for each `SetClips` and
  // not on every frame.
  return target.emplace();
}

template <class Change>
void ClipPlayer::ForEachTrack(Change change) {
  if (!_clip) return;
  for (const auto& [index, track] : _clip->tracks) {
    const auto& [node, rest] = TargetAt(index);
    if (!node) continue;
    // Read afresh for each track, so that several tracks on one node build on each other's result.
    Pose pose = PoseOf(*node);
    change(track, rest, pose);
    node->anchoredPosition = pose.position;
    node->rotation = pose.rotation;
    node->scale = pose.scale;
    if (track.KeysAlpha()) node->GetOrAdd<Group>().alpha = std::clamp(pose.alpha, 0.F, 1.F);
  }
}

void ClipPlayer::Show(float time) {
  _time = time;
  ForEachTrack(
      [time](const Track& track, Pose rest, Pose& pose) { track.Apply(time, rest, pose); });
}

void ClipPlayer::Sample(std::string_view clip, float time) {
  // Without this, a channel that the old clip keyed and the new one does not would stay where it
  // was left.
  ForEachTrack([](const Track& track, Pose rest, Pose& pose) { track.CopyChannel(rest, pose); });
  _clip = RequireClip(clip);
  _playing = false;
  Show(time);
}

void ClipPlayer::Play(std::string_view clip, bool loop) {
  Sample(clip, 0);
  _loop = loop;
  // `OnFrame` uses `_clip` unchecked, so a clip that was not found must never count as playing.
  _playing = _clip != nullptr;
}

void ClipPlayer::OnActivate() {
  if (!_ownClip.empty()) Play(_ownClip, _ownClipLoops);
}

void ClipPlayer::OnFrame() {
  if (!_playing) return;
  if (!_clip->ambient) FramePace::Hurry();
  const float time = _time + Time::RealDelta() * speed;
  // At length 2, a time of 2.3 becomes 0.3. A looping clip of length 0 has no remainder to take,
  // so it ends below like any other.
  if (_loop && _clip->length > 0) return Show(std::fmod(time, _clip->length));
  _playing = time < _clip->length;
  Show(std::min(time, _clip->length));
}

}  // namespace roost
