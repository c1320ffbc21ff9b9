/*
 * Plays clips on a jointed figure and draws it. Rigs register themselves when created, and
 * `AdvanceAll` steps the active ones, which moves the playback and counts down the blend out of
 * the previous clip. Posing is separate and lazy: `PoseBones` compares what the pose depends on
 * with what it was last built from, and samples again only when they differ. `Draw` then puts the
 * posed bones into the node's space and adds the skin's parts in order.
 */
#include "platform/animation/rig.h"

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/frame_pace.h"
#include "platform/core/prefetch.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

// The rigs that `AdvanceAll` steps. Entries may turn null, and are swept out at the start of the
// next step.
std::vector<Ref<Rig>> created;

template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& all) {
  std::vector<std::string> names;
  for (const Named& each : all) names.push_back(each.name);
  return names;
}

}  // namespace

ROOST_COMPONENT(Rig);

// Reads everything first and applies it in a fixed order: `SetRig` resets the pose and picks the
// first skin, so it has to come before the skin and the clip. Empty values leave the rig as it is.
void Rig::Bind(Binder& bind) {
  std::string source;
  std::string skin;
  std::string clip;
  bool loop = true;
  float speed = 1;
  bind.Field("src", source);
  bind.Field("skin", skin);
  bind.Field("clip", clip);
  bind.Field("loop", loop);
  bind.Field("speed", speed);
  bind.Field("grey", grey);
  if (!source.empty()) SetRig(source);
  if (!skin.empty()) SetSkin(skin);
  if (!clip.empty()) Play(clip, loop).SetSpeed(speed);
}

void Rig::OnCreate() { created.emplace_back(this); }

// The pose is reset first, because the playback and the fade point at clips of the old rig, whose
// tracks index that rig's bones. `_rig` is cleared before the load, so that a failed one leaves no
// figure, and no skin, in place of the old figure under a new name.
void Rig::SetRig(std::string_view name) {
  ResetPose();
  _name = name;
  _rig = nullptr;
  Guarded([this] { _rig = &RigDefinition::Get(_name); });
  _skin = _rig ? &_rig->skins[_rig->firstSkin] : nullptr;
}

void Rig::SetSkin(std::string_view name) {
  if (!HasSkin(name)) return Fault(Format("The rig \"{0}\" has no skin \"{1}\"", _name, name));
  _skin = _rig->FindSkin(name);
}

std::vector<std::string> Rig::Skins() const {
  return _rig ? NamesOf(_rig->skins) : std::vector<std::string>();
}

std::vector<std::string> Rig::Clips() const {
  return _rig ? NamesOf(_rig->clips) : std::vector<std::string>();
}

// The empty clip is static because a `Playback` keeps a reference to its clip. With a length of 0
// it completes at the first step forward.
const RigClip& Rig::RequireClip(std::string_view name) const {
  static const RigClip kEmpty;
  if (HasClip(name)) return *_rig->FindClip(name);
  Fault(Format("The rig \"{0}\" has no clip \"{1}\"", _name, name));
  return kEmpty;
}

Playback& Rig::Play(std::string_view clip, bool loop) {
  // Taken before the old playback is let go. A playback that no frame has seen was never shown, so
  // a second `Play` in the same frame keeps the fade out of the clip that was.
  if (_rig && _playbackSeen) _fade = {&_playback->Clip(), _playback->Position(), _rig->mix};
  if (_playback) _playback->End();
  _playback = std::make_shared<Playback>(RequireClip(clip), loop);
  _playbackSeen = false;
  return *_playback;
}

void Rig::Stop() {
  if (_playback) _playback->End();
}

void Rig::ResetPose() {
  Stop();
  _playback.reset();
  _playbackSeen = false;
  _fade = {};
}

// The reset also keeps `Play` from starting a fade, so the pose is the clip's alone. A time past
// the end gives the last pose, and one of 0 or less the first.
void Rig::Sample(std::string_view clip, float time) {
  ResetPose();
  Play(clip).Advance(time);
  Stop();
}

void Rig::AdvanceAll() {
  std::erase(created, nullptr);
  // Rigs that the callbacks make wait for the next frame.
  for (std::size_t index = 0, count = created.size(); index < count; ++index) {
    Rig* rig = created[index].Get();
    if (rig && rig->IsActive()) rig->Advance(Time::Delta() * rig->timeScale);
  }
}

// `_playbackSeen` is set before the callbacks run, so that a `Play` from within one blends out of
// this clip. The copied pointer keeps the playback alive when such a call replaces it midway.
void Rig::Advance(float seconds) {
  const bool blending = _fade.secondsLeft > 0 && _rig && _rig->mix > 0;
  _fade.secondsLeft -= seconds;
  _playbackSeen = _playback != nullptr;
  if (blending || (_playback && !_playback->HasEnded() && !_playback->Clip().ambient)) {
    FramePace::Hurry();
  }
  if (const std::shared_ptr<Playback> running = _playback) running->Advance(seconds);
}

// `secondsLeft` goes on falling below zero after a fade. Putting an empty `Fade` in its place lets
// a held pose compare equal from frame to frame, which spares it being built again.
Rig::PoseSource Rig::SourceNow() const {
  return {_rig, _playback ? &_playback->Clip() : nullptr, _playback ? _playback->Position() : 0,
          _fade.secondsLeft > 0 && _rig->mix > 0 ? _fade : Fade{}};
}

void Rig::SamplePoses(std::vector<Pose>& poses) const {
  _rig->Sample(_playback ? &_playback->Clip() : nullptr, _playback ? _playback->Position() : 0,
               poses);
  if (_fade.secondsLeft <= 0 || _rig->mix <= 0) return;
  thread_local std::vector<Pose> before;
  _rig->Sample(_fade.clip, _fade.position, before);
  for (std::size_t bone = 0; bone < poses.size(); ++bone) {
    // The share of the old pose falls as the fade runs out: with a mix of 0.2 and 0.05 seconds
    // left, it is a quarter. The cap matters when a negative `timeScale` makes the seconds grow.
    poses[bone] = poses[bone].Blended(before[bone], std::min(_fade.secondsLeft / _rig->mix, 1.F));
  }
}

void Rig::PoseBones() {
  const PoseSource source = SourceNow();
  if (_posedFrom == source) return;
  // Shared by all rigs on a thread, so that posing allocates nothing.
  thread_local std::vector<Pose> poses;
  SamplePoses(poses);
  _bones.resize(poses.size());
  // The root stands for the node, which the frame places.
  _bones[0] = {};
  // A parent's index is below its child's, so one pass forwards finds each parent finished.
  for (std::size_t bone = 1; bone < poses.size(); ++bone) {
    const DrawState& parent = _bones[_rig->bones[bone].parent];
    const Pose& pose = poses[bone];
    const float alpha = parent.alpha * std::clamp(pose.alpha, 0.F, 1.F);
    // A hidden bone hides all beneath it, as a bird's glow, bubbles and other eyes are most of the
    // time: their parts draw nothing wherever they are, so where that is is not worked out.
    _bones[bone].transform =
        alpha > 0 ? parent.transform * Affine::From(pose.position, pose.rotation, pose.scale)
                  : Affine();
    _bones[bone].alpha = alpha;
  }
  _posedFrom = source;
}

void Rig::Draw(DrawList& list, const DrawState& state, Rect) {
  if (!_rig) return;
  // Asked for now, the parts come while the bones are looked at.
  Prefetch(_skin->parts);
  PoseBones();
  // Shared by all rigs on a thread, so that a frame allocates nothing.
  thread_local std::vector<DrawState> bones;
  bones.resize(_bones.size());
  for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
    const float alpha = state.alpha * _bones[bone].alpha;
    bones[bone] = {alpha > 0 ? state.transform * _bones[bone].transform : Affine(), alpha,
                   state.clip};
  }
  // The skin lists its parts back to front, so their order here decides what covers what.
  for (const RigPart& part : _skin->parts) {
    if (!(bones[part.bone].alpha > 0)) continue;
    list.AddPiece(bones[part.bone], part.picture.GetArtwork(), part.corners, part.placement,
                  {part.paint.tint * color, part.paint.blend, grey}, part.detail);
  }
}

}  // namespace roost
