/*
 * Checks rigs, clip players and particles by writing small content files, running or sampling
 * them, and comparing where things are drawn. MakeRig supplies the doll that the Rig tests share
 * or extend, and Corners turns its drawing into points that can be worked out by hand. Mistakes in
 * content are collected as faults, not thrown, and are read back with TakeFaults.
 */
#include "platform/animation/rig.h"

#include <gmock/gmock.h>

#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/core/content.h"
#include "platform/core/random.h"
#include "platform/core/xml.h"
#include "platform/ui/group.h"
#include "support/scene.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes the doll and puts a Rig on a new node. The arm is drawn under any skin, but the hat has
// no layer until the Capped skin gives it one. The origin at 50 100 is the bottom centre of the
// art, so canvas positions are measured from there.
Rig& MakeRig(std::string_view name) {
  WriteContent("art/doll.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <rect id="arm" width="9" height="9"/><rect id="cap" width="9" height="9"/></svg>)");
  WriteContent("rigs/doll.xml", R"(<rig art="doll" origin="50 100">
    <bone name="arm" at="50 40"><part layer="arm"/><part name="hat"/></bone>
    <skin name="Plain"/>
    <skin name="Capped"><set part="hat" layer="cap" offset="0 -10"/></skin>
    <clip name="Wave" length="1">
      <track bone="arm" rotation="0:0 1:180" ease="Linear"/>
      <event name="Start" time="0"/><event name="Top" time="0.5"/>
    </clip>
    <clip name="Rest" length="0"/></rig>)");
  Rig& rig = Node::Create("").Add<Rig>();
  rig.SetRig(name);
  return rig;
}

/// Where each part shows the top left corner of its art.
std::vector<Vec2> Corners(Rig& rig) {
  DrawList list;
  rig.Draw(list, {}, {});
  std::vector<Vec2> corners;
  for (const DrawItem& item : list.Items()) {
    // Art measures y downwards and the canvas upwards, so the top left of art 100 high is at 0
    // 100. Rounding removes the small errors that turning leaves.
    const Vec2 corner = item.toCanvas.Apply({0, 100});
    corners.push_back({std::round(corner.x), std::round(corner.y)});
  }
  return corners;
}

TEST(Rig, TurnsItsPartsAboutInheritedAndMovedJoints) {
  Rig& doll = MakeRig("doll");
  doll.SetSkin("Capped");
  // The art's corner lies 50 left of the origin and 100 above it, and the hat's offset of -10 in
  // the art raises it by 10.
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-50, 100}, Vec2{-50, 110}));
  doll.Sample("Wave", 0.5);
  // Half of the 180 degrees is a quarter turn about the joint at 0 60. The arm's corner, at -50 40
  // from the joint, goes to -40 -50 from it, which is -40 10.
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-40, 10}, Vec2{-50, 10}));

  WriteContent("rigs/tall.xml", R"(<rig extends="doll">
    <joint bone="arm" at="0 0"/><skin name="Capped" worn="false"/></rig>)");
  doll.SetRig("tall");
  doll.Sample("Wave", 0.5);
  // The moved joint lies on the arm's own corner, so the turn leaves that corner in place. The hat
  // is gone because this rig no longer offers the Capped skin.
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-50, 100}));
  EXPECT_THAT(doll.Skins(), ElementsAre("Plain"));
}

TEST(Rig, ShowsWherePlaybackStandsWhoeverMovedIt) {
  Rig& doll = MakeRig("doll");
  doll.SetSkin("Capped");
  Playback& wave = doll.Play("Wave");
  doll.Prepare();
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-50, 100}, Vec2{-50, 110}));
  // Whoever holds the playback may move it between the walk that posed the rig and its drawing.
  doll.Prepare();
  // No Prepare follows, so drawing itself has to take up the new time.
  wave.Advance(0.5);
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-40, 10}, Vec2{-50, 10}));
  // Puts the rest pose back although the playback still stands at 0.5.
  doll.ResetPose();
  EXPECT_THAT(Corners(doll), ElementsAre(Vec2{-50, 100}, Vec2{-50, 110}));
}

TEST(Rig, SamplesEachTrackFromItsOwnKeysAndLetsTheLaterWin) {
  Rig& rig = MakeRig("doll");
  WriteContent("rigs/legs.xml", R"(<rig extends="doll">
    <bone name="leg" at="50 60"><part layer="cap"/></bone>
    <clip name="Walk" length="1">
      <track bone="arm leg" x="0:0 1:10" ease="Linear"/>
      <track bone="arm" x="0:20 1:30" ease="Linear"/>
    </clip>
    <clip name="Kick" like="Walk"><track bone="leg" x="0:40 1:60" ease="Linear"/></clip></rig>)");
  rig.SetRig("legs");
  const std::vector<Vec2> rest = Corners(rig);
  ASSERT_EQ(rest.size(), 2U);
  rig.Sample("Walk", 0.5);
  // Halfway, the shared track gives 5 to both bones, and the arm's later track replaces its 5 with
  // 25; the two are not added up.
  EXPECT_THAT(Corners(rig), ElementsAre(rest[0] + Vec2{25, 0}, rest[1] + Vec2{5, 0}));
  rig.Sample("Kick", 0.5);
  // Kick takes over Walk's tracks and adds its own after them, so the arm still moves by 25 and
  // the leg goes from 5 to 50.
  EXPECT_THAT(Corners(rig), ElementsAre(rest[0] + Vec2{25, 0}, rest[1] + Vec2{50, 0}));
}

TEST(Rig, ReportsEveryLoopAndEventAtAnySpeedUntilReplaced) {
  Rig& rig = MakeRig("doll");
  std::string heard;
  rig.Play("Wave", true)
      .SetSpeed(150)
      .OnEvent([&](std::string_view name) { heard += name[0]; })
      .OnComplete([&] { heard += "."; });
  // A sixtieth of a second at speed 150 is 2.5 seconds of clip: two whole loops and half of a
  // third. The last Top falls right on the edge, so the check leaves it open.
  RunFor(1.0 / 60);
  EXPECT_THAT(heard, testing::StartsWith("ST.ST.S"));

  heard.clear();
  rig.Play("Wave")
      .SetSpeed(150)
      .OnEvent("Top", [&] { rig.Play("Rest").OnComplete([&] { heard += "rested"; }); })
      .OnComplete([&] { heard += "."; });
  RunFor(1);
  EXPECT_EQ(heard, "rested");
}

TEST(Rig, MistakesAreFaultsThatHoldNothingUp) {
  Rig& rig = MakeRig("doll");
  bool completed = false;
  // A clip that does not exist still completes, so code waiting for its end is not stuck.
  rig.Play("Dance").OnComplete([&] { completed = true; });
  RunFor(0.1);
  EXPECT_TRUE(completed);

  WriteContent("rigs/keys.xml", R"(<rig extends="doll"><clip name="A" length="1">
    <track bone="arm" x="1:0 0:1"/></clip></rig>)");
  WriteContent("rigs/circle.xml", R"(<rig extends="circle"/>)");
  rig.SetRig("keys");
  rig.SetRig("circle");
  // A rig that extends itself cannot be resolved and draws nothing, instead of recursing without
  // end.
  EXPECT_TRUE(Corners(rig).empty());
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Dance"), HasSubstr("keys.xml:2"),
                                        HasSubstr("extends itself")));
}

TEST(ClipPlayer, MovesOnlyWhatIsKeyedAndUndoesTheClipBefore) {
  WriteContent("rigs/clips/test.xml", R"(<clips>
    <clip name="Show" length="1"><track node="panel" y="0:-100 1:20" alpha="0:0 1:1"/></clip>
    <clip name="Hide" length="1"><track node="panel" scale="0:1 1:0"/></clip></clips>)");
  Node& root = BuildLayout(R"(<clipPlayer src="clips/test"><node id="panel" pos="0 50"/>
    </clipPlayer>)");
  Node& panel = root.Child(0);
  root.Get<ClipPlayer>()->Play("Show");
  // Keyed positions are added to the layout's: 50 - 100 = -50 at the start, and 50 + 20 = 70 at
  // the end. The Group that carries the alpha is not in the layout, so the clip provides it.
  EXPECT_EQ(panel.anchoredPosition.y, -50);
  EXPECT_EQ(panel.Get<Group>()->alpha, 0);
  // Only y is keyed, so an x set by code during the clip has to survive.
  panel.anchoredPosition.x = 9;
  RunFor(2);
  EXPECT_EQ(panel.anchoredPosition, (Vec2{9, 70}));
  root.Get<ClipPlayer>()->Sample("Hide", 0.5);
  // Hide keys no position, so y goes back from 70 to the layout's 50, while the 9 stays.
  EXPECT_EQ(panel.anchoredPosition, (Vec2{9, 50}));
  EXPECT_NEAR(panel.scale.x, 0.5, 1e-4);
}

TEST(Particles, RunOutByThemselvesAndLeaveTheGamesChanceAlone) {
  Random::Seed(5);
  // The first value after the seed, drawn again at the end: if the particles took their chance
  // from Random, the second draw would differ.
  const float expected = Random::Value();
  Random::Seed(5);
  auto& particles = *BuildLayout(R"(<particles burst="12" life="0.5 1"/>)").Get<Particles>();
  // Lives last 0.5 to 1 second, so at 0.25 the whole burst is alive, and at 1.25 none of it is.
  RunFor(0.25);
  DrawList list;
  particles.Draw(list, {}, {});
  EXPECT_EQ(list.Items().size(), 12U);
  RunFor(1);
  EXPECT_FALSE(particles.IsPlaying());
  EXPECT_EQ(Random::Value(), expected);
  // Run out, they wait for nothing each frame, until they are played again.
  RunFor(1);
  particles.Play();
  RunFor(0.25);
  list.Clear();
  particles.Draw(list, {}, {});
  EXPECT_EQ(list.Items().size(), 12U);
}

TEST(ShippedRigs, AllLoad) {
  for (const std::string& path : Content::List("rigs", ".xml")) {
    // Drops "rigs/" in front and ".xml" behind, 5 and 4 characters: rigs/clips/test.xml becomes
    // clips/test.
    const std::string name = path.substr(5, path.size() - 9);
    if (LoadXml(path).name == "clips") {
      EXPECT_FALSE(ClipSet::Get(name).clips.empty()) << path;
    } else {
      EXPECT_FALSE(RigDefinition::Get(name).skins.empty()) << path;
    }
  }
}

}  // namespace
}  // namespace roost
