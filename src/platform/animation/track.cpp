/*
 * Parses keyed channels from XML and works out their values at a given time. `Read` makes the
 * tracks through `ReadKeys`, which rejects empty and unordered lists, and `KeyedValue` relies on
 * both when it searches. `Apply` then combines the value with the rest pose.
 */
#include "platform/animation/track.h"

#include "platform/core/xml.h"

namespace roost {
namespace {

// `scale` stands here twice, so that one attribute yields two tracks, one for each axis.
constexpr std::pair<std::string_view, Channel> kChannelAttributes[] = {
    {"x", Channel::X},           {"y", Channel::Y},          {"rotation", Channel::Rotation},
    {"scale", Channel::ScaleX},  {"scale", Channel::ScaleY}, {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY}, {"alpha", Channel::Alpha},
};

template <class AnyPose>
auto& ChannelOf(AnyPose& pose, Channel channel) {
  // The order must match that of `Channel`, whose value is the index.
  const std::array values{&pose.position.x, &pose.position.y, &pose.rotation,
                          &pose.scale.x,    &pose.scale.y,    &pose.alpha};
  return *values[static_cast<int>(channel)];
}

// `Step` leaves the ease empty, which `KeyedValue` takes as a jump.
bool ParseEase(std::string_view text, std::optional<Ease>& ease) {
  if (text != "Step") return ParseValue(text, ease.emplace());
  ease.reset();
  return true;
}

// Accepts `5` (a value at time 0), `0.5:10` (time and value) and `0.5:10:Step` (with its own
// ease).
bool ParseKey(std::string_view text, Track::Key& key) {
  const auto fields = Split(text, ':');
  if (fields.size() == 1) return ParseValue(fields[0], key.value);
  return fields.size() <= 3 && ParseValue(fields[0], key.time) &&
         ParseValue(fields[1], key.value) && (fields.size() == 2 || ParseEase(fields[2], key.ease));
}

std::vector<Track::Key> ReadKeys(const XmlElement& element, std::string_view attribute) {
  std::optional<Ease> ease = Ease::InOutSine;
  const std::string* easeName = element.Find("ease");
  if (easeName && !ParseEase(*easeName, ease)) element.FailValue("ease");

  std::vector<Track::Key> keys;
  for (const std::string_view word : Words(*element.Find(attribute))) {
    Track::Key key{.ease = ease};
    if (!ParseKey(word, key)) element.Fail("\"" + std::string(word) + "\" is not a key");
    // Equal times pass, so two keys at one moment make a jump.
    if (!keys.empty() && key.time < keys.back().time) {
      element.Fail("the key \"" + std::string(word) + "\" is out of order");
    }
    keys.push_back(key);
  }
  if (keys.empty()) element.FailValue(attribute);
  return keys;
}

}  // namespace

Pose Pose::Blended(const Pose& other, float t) const {
  // The remainder lies within half a turn either way: from 350 to 10 it is 20, so the blend ends
  // at 370 and not at 10.
  const float turn = std::remainder(other.rotation - rotation, 360.F);
  return {Lerp(position, other.position, t), rotation + turn * t, Lerp(scale, other.scale, t),
          Lerp(alpha, other.alpha, t)};
}

std::vector<Track> Track::Read(const XmlElement& element, std::string_view targetAttribute) {
  element.AllowOnly(
      {targetAttribute, "ease", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"});
  std::vector<Track> tracks;
  for (const auto& [attribute, channel] : kChannelAttributes) {
    if (element.Find(attribute)) tracks.push_back(Track(channel, ReadKeys(element, attribute)));
  }
  return tracks;
}

void Track::Apply(float time, const Pose& rest, Pose& pose) const {
  Apply(_channel, _keys, time, rest, pose);
}

void Track::Apply(Channel channel, std::span<const Key> keys, float time, const Pose& rest,
                  Pose& pose) {
  // With a rest scale of 2, a key of 1.5 gives 3; with a rest x of 2, it gives 3.5.
  float value = KeyedValue(keys, time);
  if (channel == Channel::ScaleX || channel == Channel::ScaleY) {
    value *= ChannelOf(rest, channel);
  } else if (channel != Channel::Alpha) {
    value += ChannelOf(rest, channel);
  }
  ChannelOf(pose, channel) = value;
}

void Track::CopyChannel(const Pose& source, Pose& pose) const {
  ChannelOf(pose, _channel) = ChannelOf(source, _channel);
}

float Track::KeyedValue(std::span<const Key> keys, float time) {
  if (time < keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above ensure that some key is later than `time`, so the scan stops in range. It
  // also leaves `to` strictly later than `from`, which keeps the division below from being by
  // zero.
  const Key* from = keys.data();
  while (from[1].time <= time) ++from;
  const Key& to = from[1];
  if (!to.ease || to.value == from->value) return from->value;
  const float fraction = (time - from->time) / (to.time - from->time);
  return Lerp(from->value, to.value, Evaluate(*to.ease, fraction));
}

}  // namespace roost
