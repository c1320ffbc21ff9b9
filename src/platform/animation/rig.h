#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/playback.h"
#include "platform/ui/graphic.h"

namespace roost {

/// A jointed figure from content/rigs/, drawn at its natural size with its origin on the node's
/// pivot. Its clip runs in game time while the node is active. A missing rig, skin or clip is a
/// fault.
class Rig : public Graphic {
 public:
  /// Multiplies the speed of every clip.
  float timeScale = 1;
  /// Drains the figure of colour.
  bool grey = false;

  /// Changes the figure, to its first skin and its rest pose.
  void SetRig(std::string_view name);
  const std::string& RigName() const { return _name; }

  void SetSkin(std::string_view name);
  std::string Skin() const { return _skin ? _skin->name : ""; }
  bool HasSkin(std::string_view name) const { return _rig && _rig->FindSkin(name); }
  std::vector<std::string> Skins() const;

  /// Replaces the running clip, which fires nothing more. A missing clip takes no time but still
  /// completes, so that nothing waits on it for ever.
  Playback& Play(std::string_view clip, bool loop = false);
  /// Holds the present pose.
  void Stop();
  /// Stops, and returns to the rest pose.
  void ResetPose();
  /// Holds the pose that `clip` has at `time`.
  void Sample(std::string_view clip, float time);

  bool IsPlaying() const { return _playback && !_playback->HasEnded(); }
  std::string CurrentClip() const { return _playback ? _playback->Clip().name : ""; }
  bool HasClip(std::string_view name) const { return _rig && _rig->FindClip(name); }
  float ClipLength(std::string_view name) const { return RequireClip(name).length; }
  std::vector<std::string> Clips() const;

  /// Poses the bones.
  void Prepare() override { PoseBones(); }
  void Draw(DrawList& list, const DrawState& state, Rect rect) override;

  /// The engine's step.
  static void AdvanceAll();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { Stop(); }

 private:
  /// The pose that the running clip is blending out of.
  struct Fade {
    const RigClip* clip = nullptr;
    float position = 0;
    float secondsLeft = 0;
  };

  /// All that a pose depends on. Playbacks can be moved by whoever holds them, so a pose is known
  /// to hold only while this does.
  struct PoseSource {
    const RigDefinition* rig = nullptr;
    const RigClip* clip = nullptr;
    float position = 0;
    Fade fade;

    bool operator==(const PoseSource& other) const {
      return rig == other.rig && clip == other.clip && position == other.position &&
             fade.clip == other.fade.clip && fade.position == other.fade.position &&
             fade.secondsLeft == other.fade.secondsLeft;
    }
  };

  const RigClip& RequireClip(std::string_view name) const;
  void Advance(float seconds);
  PoseSource SourceNow() const;
  void SamplePoses(std::vector<Pose>& poses) const;
  /// Sets `_bones` to the present pose, unless they hold it already.
  void PoseBones();

  std::string _name;
  const RigDefinition* _rig = nullptr;
  const RigSkin* _skin = nullptr;
  std::shared_ptr<Playback> _playback;
  /// Whether a frame has passed with this playback.
  bool _playbackSeen = false;
  Fade _fade;
  /// Each bone's place in the figure, and how visible it is; they hold while `_posedFrom` does.
  std::vector<DrawState> _bones;
  std::optional<PoseSource> _posedFrom;
};

}  // namespace roost
