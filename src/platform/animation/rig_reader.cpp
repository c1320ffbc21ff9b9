/*
 * Reads a rig's XML, with the rigs it extends, into one finished `RigDefinition`. `Gather` goes
 * down to the base rig first and lets each extending file change what lies beneath it, filling the
 * lists of bones, plain parts, skins and clips. After that the build methods, which change none of
 * those lists, work out joints, dress the plain parts for each skin and layer the clips. Bones are
 * referred to by their index in `_bones`, which is also their index in the result. Mistakes are
 * reported through the element that holds them.
 */
#include "platform/animation/rig_reader.h"

#include <algorithm>
#include <deque>

#include "platform/core/xml.h"

namespace roost {
namespace {

/// Deeper chains of `extends` or `like` are taken for circles.
constexpr int kMaxInheritance = 12;

// Art measures y downwards and the figure measures it upwards, so {3, 5} becomes {3, -5}.
constexpr Vec2 FromArt(Vec2 point) { return {point.x, -point.y}; }

/// Gathers the elements of a rig and of the rigs beneath it, and only then works out joints, skins
/// and clips, so that what is inherited follows what the extending rig changes.
class RigReader {
 public:
  RigDefinition Read(std::string_view name) {
    Gather(name, 0);
    RigDefinition rig{.bones = BuildBones(), .mix = _mix};
    for (const Entry& skin : _skins) {
      // The last definition decides, so an extending rig can withdraw a skin or bring it back. One
      // that is not worn is left out of the result but can still serve as a `like`.
      if (skin.elements.back()->Get("worn", true)) rig.skins.push_back(BuildSkin(skin));
    }
    // An entry without elements changes nothing, so this nameless skin is the plain parts as
    // gathered. It keeps the promise that `skins` is never empty.
    if (rig.skins.empty()) rig.skins.push_back(BuildSkin({}));
    if (!_firstSkin.empty()) {
      const RigSkin* first = rig.FindSkin(_firstSkin);
      // The front file is the rig that was asked for, so the failure is reported there even when a
      // base rig named the skin.
      if (!first) _files.front().Fail("there is no skin \"" + _firstSkin + "\"");
      rig.firstSkin = static_cast<int>(first - rig.skins.data());
    }
    for (const Entry& clip : _clips) rig.clips.push_back(BuildClip(clip, clip.elements.size(), 0));
    return rig;
  }

 private:
  struct Bone {
    std::string name;
    int parent = -1;
    // In art coordinates. Without one, the bone shares its parent's joint.
    std::optional<Vec2> joint;
    Pose rest;
  };

  struct Part {
    std::string name;
    int bone = 0;
    std::string art;
    std::string layer;
    Vec2 offset;
    // The point in the art about which the part turns and scales; the bone's joint when absent.
    std::optional<Vec2> about;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint;
    Blend blend = Blend::Normal;
    bool hidden = false;
  };

  struct Outfit {
    // What parts without art of their own are taken from.
    std::string art;
    std::vector<Part> parts;
  };

  /// Every element that defines a skin or a clip of this name, the base rig's first.
  struct Entry {
    std::string name;
    std::vector<const XmlElement*> elements;
  };

  template <class Named>
  static int IndexOf(const std::vector<Named>& all, std::string_view name, const XmlElement& user,
                     const std::string& kind) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) user.Fail("there is no " + kind + " \"" + std::string(name) + "\"");
    return static_cast<int>(found - all.begin());
  }

  // Adding may move the vector's contents, so the reference holds only until the next addition.
  // `name` has to be the first field of `Named`.
  template <class Named>
  static Named& FindOrAdd(std::vector<Named>& all, const std::string& name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found != all.end() ? *found : all.emplace_back(Named{name});
  }

  // Each value falls back to the one already there, so an element changes only what it mentions.
  // That lets the same code read a new part and a skin's change to one.
  static void ReadLook(const XmlElement& element, Part& part) {
    part.art = element.Get("art", part.art);
    part.layer = element.Get("layer", part.layer);
    part.offset = element.Get("offset", part.offset);
    if (element.Find("about")) part.about = element.Require<Vec2>("about");
    part.scale = element.Get("scale", part.scale);
    part.rotation = element.Get("rotation", part.rotation);
    part.tint = element.Get("tint", part.tint);
    part.blend = element.Get("blend", part.blend);
    part.hidden = element.Get("hidden", part.hidden);
  }

  void Gather(std::string_view name, int depth) {
    const XmlElement& root = _files.emplace_back(LoadXml("rigs/" + std::string(name) + ".xml"));
    if (root.name != "rig") root.Fail("expected <rig>");
    root.AllowOnly({"art", "origin", "skin", "mix", "extends"});
    if (depth > kMaxInheritance) root.Fail("the rig extends itself");
    // The base goes first, so that the values and elements below override or follow its own.
    if (const std::string* base = root.Find("extends")) Gather(*base, depth + 1);

    _plain.art = root.Get("art", _plain.art);
    // The root's joint has a value from the start, so reading it here is sound even with no base
    // rig.
    _bones[0].joint = root.Get("origin", *_bones[0].joint);
    _firstSkin = root.Get("skin", _firstSkin);
    _mix = root.Get("mix", _mix);
    for (const XmlElement& child : root.children) {
      if (child.name == "skin" || child.name == "clip") {
        auto& entries = child.name == "skin" ? _skins : _clips;
        FindOrAdd(entries, child.Require("name")).elements.push_back(&child);
      } else if (child.name == "joint") {
        child.AllowOnly({"bone", "at"});
        // Moves a bone that is already known, from a base rig or from earlier in this file; it
        // never adds one.
        const int bone = IndexOf(_bones, child.Require("bone"), child, "bone");
        _bones[bone].joint = child.Require<Vec2>("at");
      } else {
        GatherPiece(child, 0);
      }
    }
  }

  void GatherPiece(const XmlElement& element, int parent) {
    if (element.name == "part") {
      element.AllowOnly({"name", "art", "layer", "offset", "about", "scale", "rotation", "tint",
                         "blend", "hidden"});
      Part& part = _plain.parts.emplace_back(Part{.bone = parent});
      ReadLook(element, part);
      part.name = element.Get("name", part.layer);
      return;
    }
    if (element.name != "bone") element.Fail("<" + element.name + "> does not belong here");
    element.AllowOnly({"name", "at", "rotation", "scale", "alpha"});
    Bone& bone = FindOrAdd(_bones, element.Require("name"));
    // The index outlives the reference, which the children's own bones may invalidate.
    const auto index = static_cast<int>(&bone - _bones.data());
    // Only a new bone takes the parent it is nested in; a bone named again keeps its first one. As
    // that parent was listed before it, parents keep the lower index that posing relies on.
    if (index > 0 && bone.parent < 0) bone.parent = parent;
    if (element.Find("at")) bone.joint = element.Require<Vec2>("at");
    bone.rest.rotation = element.Get("rotation", bone.rest.rotation);
    bone.rest.scale = element.Get("scale", bone.rest.scale);
    bone.rest.alpha = element.Get("alpha", bone.rest.alpha);
    for (const XmlElement& child : element.children) GatherPiece(child, index);
  }

  // Climbs to the nearest bone with a joint of its own. It ends at the root at the latest, which
  // has one.
  Vec2 JointOf(int bone) const {
    return _bones[bone].joint ? *_bones[bone].joint : JointOf(_bones[bone].parent);
  }

  std::vector<RigBone> BuildBones() const {
    std::vector<RigBone> bones(1);
    for (int index = 1; index < std::ssize(_bones); ++index) {
      RigBone& bone = bones.emplace_back(RigBone{_bones[index].parent, _bones[index].rest});
      // With joints at {30, 10} and, for the parent, {20, 40}, the difference {10, -30} becomes a
      // rest position of {10, 30}.
      bone.rest.position = FromArt(JointOf(index) - JointOf(bone.parent));
    }
    return bones;
  }

  // Lays the skin's definitions over the outfit, the base rig's first. In each, the skin it is
  // like comes before its own art and sets, which therefore win. Circles of `like` show up only as
  // too great a depth.
  void Dress(const Entry& skin, Outfit& outfit, int depth) const {
    for (const XmlElement* element : skin.elements) {
      element->AllowOnly({"name", "art", "like", "worn"});
      if (depth > kMaxInheritance) element->Fail("the skin is like itself");
      if (const std::string* like = element->Find("like")) {
        Dress(_skins[IndexOf(_skins, *like, *element, "skin")], outfit, depth + 1);
      }
      outfit.art = element->Get("art", outfit.art);
      for (const XmlElement& set : element->children) {
        if (set.name != "set") set.Fail("a skin holds only <set>");
        set.AllowOnly({"part", "art", "layer", "offset", "about", "scale", "rotation", "tint",
                       "blend", "hidden"});
        ReadLook(set, outfit.parts[IndexOf(outfit.parts, set.Require("part"), set, "part")]);
      }
    }
  }

  RigSkin BuildSkin(const Entry& entry) const {
    Outfit outfit = _plain;
    Dress(entry, outfit, 0);
    RigSkin skin{entry.name};
    for (const Part& part : outfit.parts) {
      // A part with neither art nor layer names no picture of its own, though a skin's set may
      // give it one.
      if (part.hidden || (part.art.empty() && part.layer.empty())) continue;
      const std::string& art = part.art.empty() ? outfit.art : part.art;
      // Art "bird" with layer "wing" loads "bird#wing"; without a layer the whole art is loaded.
      const Picture picture = Picture::Load(part.layer.empty() ? art : art + "#" + part.layer);
      if (!picture) continue;
      const Vec2 joint = JointOf(part.bone);
      const Vec2 about = part.about.value_or(joint);
      // The right-hand factor brings the `about` point to zero, measured from the picture's lower
      // left corner. For a picture 80 high and `about` at {40, 30}, it moves by {-40, -50}. The
      // part is then scaled and turned there, and set down relative to its joint: with the joint
      // at {40, 50} and no offset, at {0, 20}.
      const Affine placement =
          Affine::From(FromArt(about + part.offset - joint), part.rotation, part.scale) *
          Affine{.origin = {-about.x, about.y - picture.Size().y}};
      skin.parts.push_back({.bone = part.bone,
                            .picture = picture,
                            .placement = placement,
                            .paint = {part.tint, part.blend},
                            .corners = CornersOf({{}, picture.Size()}),
                            .detail = ScaleOf(placement)});
    }
    return skin;
  }

  /// Builds the clip as the `version`-th of its definitions has it, counting from 1. A clip that is
  /// like its own name starts from the one that it replaces.
  RigClip BuildClip(const Entry& entry, std::size_t version, int depth) const {
    const XmlElement& element = *entry.elements[version - 1];
    element.AllowOnly({"name", "length", "like", "ambient"});
    if (depth > kMaxInheritance) element.Fail("the clip is like itself");

    RigClip clip;
    if (const std::string* like = element.Find("like")) {
      const Entry& model = _clips[IndexOf(_clips, *like, element, "clip")];
      // Only a second or later definition has an earlier one to start from. A first one that is
      // like itself goes round until the depth check stops it.
      const bool replaces = &model == &entry && version > 1;
      clip = BuildClip(model, replaces ? version - 1 : model.elements.size(), depth + 1);
      // Tracks and keys are inherited, but events are not, so an inherited event cannot lie
      // outside a shortened clip.
      clip.events.clear();
      clip.length = element.Get("length", clip.length);
    } else {
      clip.length = element.Require<float>("length");
    }
    clip.name = entry.name;
    clip.ambient = element.Get("ambient", false);
    if (clip.length < 0) element.FailValue("length");
    for (const XmlElement& child : element.children) AddToClip(child, clip);
    return clip;
  }

  void AddToClip(const XmlElement& element, RigClip& clip) const {
    if (element.name == "event") {
      element.AllowOnly({"name", "time"});
      const auto time = element.Require<float>("time");
      if (time < 0 || time > clip.length) element.Fail("the event lies outside its clip");
      // `Playback` walks the events once, by index, so they must be in order of time. The upper
      // bound puts an event after those of the same time, in the order of the file.
      const auto later = std::ranges::upper_bound(clip.events, time, {}, &RigEvent::time);
      clip.events.insert(later, {element.Require("name"), time});
      return;
    }
    if (element.name != "track") element.Fail("a clip holds only <track> and <event>");
    const std::string names = element.Require("bone");
    // The keys are stored once, however many bones the element names. If the clip holds 10 keys
    // and this track brings 4, each named bone gets a track with `firstKey` 10 and `keyCount` 4.
    // Being appended, these override inherited tracks of the same channel.
    for (const Track& track : Track::Read(element, "bone")) {
      const auto firstKey = static_cast<std::uint32_t>(clip.keys.size());
      const auto keyCount = static_cast<std::uint32_t>(track.Keys().size());
      clip.keys.insert(clip.keys.end(), track.Keys().begin(), track.Keys().end());
      for (const std::string_view name : Words(names)) {
        clip.tracks.push_back(
            {IndexOf(_bones, name, element, "bone"), track.KeyedChannel(), firstKey, keyCount});
      }
    }
  }

  // A deque, because `Gather` holds a reference to its file while deeper calls add more, and the
  // entries point at elements within these files.
  std::deque<XmlElement> _files;
  // Starts with the nameless root at index 0, the parent of whatever stands directly in a rig
  // file.
  std::vector<Bone> _bones{Bone{.joint = Vec2{}}};
  Outfit _plain;
  std::vector<Entry> _skins;
  std::vector<Entry> _clips;
  std::string _firstSkin;
  float _mix = 0;
};

}  // namespace

RigDefinition ReadRig(std::string_view name) { return RigReader().Read(name); }

}  // namespace roost
