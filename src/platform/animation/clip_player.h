#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip_set.h"
#include "platform/scene/component.h"

namespace roost {

/// Plays keyframed clips on its node and on those beneath it, in real time. It changes only what a
/// clip keys, relative to how each node stood when a clip first touched it. A missing clip or node
/// is a fault.
class ClipPlayer : public Component {
 public:
  float speed = 1;

  /// Names a file under content/rigs/.
  void SetClips(std::string_view source);

  bool Has(std::string_view clip) const { return _set && _set->Find(clip); }
  float Length(std::string_view clip) const;

  /// Shows the first frame at once. A clip that does not loop stays on its last frame.
  void Play(std::string_view clip, bool loop = false);
  /// Stops, and shows `clip` at `time`.
  void Sample(std::string_view clip, float time);
  /// Holds the present frame.
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }

 protected:
  void Bind(Binder& bind) override;
  void OnActivate() override;
  void OnFrame() override;

 private:
  struct Target {
    Ref<Node> node;
    Pose rest;
  };

  const NodeClip* RequireClip(std::string_view name) const;
  const Target& TargetAt(int index);
  template <class Change>
  void ForEachTrack(Change change);
  void Show(float time);

  std::string _source;
  const ClipSet* _set = nullptr;
  std::vector<std::optional<Target>> _targets;
  std::string _ownClip;
  bool _ownClipLoops = true;

  const NodeClip* _clip = nullptr;
  float _time = 0;
  bool _loop = false;
  bool _playing = false;
};

}  // namespace roost
