#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/geometry.h"

namespace roost {

struct XmlElement;

/// The properties that a clip can key.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

/// Where a bone or a node stands at one moment.
struct Pose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;

  /// The pose a fraction `t` of the way to `other`, turning the shorter way round.
  Pose Blended(const Pose& other, float t) const;
};

/// The keyframes of one channel.
class Track {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Leads into this key. Without one the value jumps.
    std::optional<Ease> ease;
  };

  /// A track for each channel that a `<track>` element keys. `targetAttribute` is the one further
  /// attribute that the element may have. Throws `ContentError`.
  static std::vector<Track> Read(const XmlElement& element, std::string_view targetAttribute);

  /// Sets this track's channel of `pose` for `time`: moves and turns add to `rest`, scales multiply
  /// it, and alpha replaces it.
  void Apply(float time, const Pose& rest, Pose& pose) const;
  /// Sets this track's channel of `pose` to that of `source`.
  void CopyChannel(const Pose& source, Pose& pose) const;

  /// What `Apply` does, for keys kept elsewhere: never empty, in order of time.
  static void Apply(Channel channel, std::span<const Key> keys, float time, const Pose& rest,
                    Pose& pose);

  Channel KeyedChannel() const { return _channel; }
  bool KeysAlpha() const { return _channel == Channel::Alpha; }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  Track(Channel channel, std::vector<Key> keys) : _channel(channel), _keys(std::move(keys)) {}

  static float KeyedValue(std::span<const Key> keys, float time);

  Channel _channel;
  std::vector<Key> _keys;
};

}  // namespace roost
