/*
 * Drives a scene through its public calls and compares what happened with an expected order:
 * component steps, screen changes, sequences, events, pooling and drawing. The lifecycle and
 * sequence tests write lines into the shared list `story`, let frames pass with `RunFor`, and then
 * compare the list. The sleeping and drawing tests count calls or collect surfaces instead. The
 * last two run the same work with and without roused frame workers, since threads must not change
 * the resulting order.
 */
#include "support/scene.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/frame_workers.h"
#include "platform/layout/binder.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/pool.h"
#include "platform/scene/screens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> story;

// Hands over the lines and leaves the list empty, so the next expectation sees only what came
// after this call.
std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

class Diarist : public Component {
  // The node's name leads each line, so one list shows how the steps of several nodes interleave,
  // as in "b create", "a create".
  void Note(const char* step) { story.push_back(GetNode().name + " " + step); }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnFirstActive() override { Note("first"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnDestroy() override { Note("destroy"); }
};
ROOST_COMPONENT(Diarist);

Steps Pause(float seconds) {
  co_await Seconds(seconds);
  story.push_back("paused");
}

// The inner `Pause` has to finish before this sequence goes on, so the lines come as "begun",
// "paused", "ended", the last one at least a frame after the second.
Steps TellStory() {
  story.push_back("begun");
  co_await Pause(0.5);
  co_await NextFrame();
  story.push_back("ended");
}

// Holds a `Ref` across the wait because the node may be destroyed meanwhile. The line "went on" is
// reached only if using the node did not fail.
Steps UseLater(Ref<Node> node) {
  co_await NextFrame();
  node->SetActive(false);
  story.push_back("went on");
}

TEST(Scene, ComponentsGetTheirStepsInOrder) {
  Node& a =
      BuildLayout(R"(<diarist id="a"><diarist id="b"/><diarist id="c" active="false"/></diarist>)");
  // Children come before their parent here. The inactive "c" writes nothing at all, not even when
  // the tree is destroyed further down.
  EXPECT_THAT(TakeStory(), ElementsAre("b create", "a create", "b activate", "a activate"));
  RunFor(0.1);
  // The first-active step waits for a frame; building the layout alone does not bring it.
  EXPECT_THAT(TakeStory(), ElementsAre("b first", "a first"));

  const Ref<Node> b = a.Find("b");
  a.Destroy();
  // Deactivation still goes from child to parent, but destruction goes from parent to child.
  EXPECT_THAT(TakeStory(), ElementsAre("b deactivate", "a deactivate", "a destroy", "b destroy"));
  EXPECT_FALSE(b);
}

TEST(Scene, AScreenLoadEndsOnALaterFrame) {
  WriteContent("layouts/screens/A.xml", "<diarist/>");
  WriteContent("layouts/screens/B.xml", "<diarist/>");
  Screens::Load("A");
  // Lets the load of A finish, and the next line drops its steps, so that what follows shows the
  // change to B alone.
  RunFor(0.1);
  TakeStory();
  Screens::OnLoaded().Subscribe([](Node&, bool) { story.push_back("loaded"); });

  Screens::Load("B");
  // `Load` has only asked for the change: nothing of A may be torn down before the next frame.
  EXPECT_THAT(story, IsEmpty());
  RunFor(0.1);
  // A is gone before B is created, and listeners hear of the load after B is active but before its
  // first-active step.
  EXPECT_THAT(story, ElementsAre("A deactivate", "A destroy", "B create", "B activate", "loaded",
                                 "B first"));
}

TEST(Scene, StepsWaitInGameTimeAndEndForGoodOnDeactivation) {
  Component& owner = Node::Create("owner").Add<Component>();
  owner.Run(TellStory());
  Time::Hold();
  RunFor(1);
  // A whole second passes while time is held, yet the half-second pause does not run down.
  EXPECT_THAT(TakeStory(), ElementsAre("begun"));
  Time::Release();
  RunFor(0.5);
  // Half a second of released time uses up the pause exactly. "ended" still needs another frame,
  // so the sequence is waiting when its owner is deactivated.
  EXPECT_THAT(TakeStory(), ElementsAre("paused"));

  owner.SetActive(false);
  // Activating the owner again must not resume the sequence; otherwise "ended" would appear within
  // the next second.
  owner.SetActive(true);
  RunFor(1);
  EXPECT_THAT(story, IsEmpty());
}

TEST(Scene, ADeadRefIsAFaultThatEndsOnlyItsSequence) {
  Component& owner = Node::Create("owner").Add<Component>();
  Node& doomed = Node::Create("doomed");
  owner.Run(UseLater(doomed));
  // A second sequence on the same owner, there to show that the fault in the first one does not
  // stop its neighbours.
  owner.Run(Pause(0));
  doomed.Destroy();
  RunFor(0.1);
  EXPECT_THAT(story, ElementsAre("paused"));
  EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST(Scene, SubscriptionsAndOwnedCallbacksEndWithTheirOwner) {
  Component& first = Node::Create("first").Add<Component>();
  Component& second = Node::Create("second").Add<Component>();
  Event<int> event;
  // Destroys the second subscriber while the event is still being raised. Its handler was
  // subscribed later and has not had its turn, so it must be skipped.
  event.Subscribe(&first, [&](int) { second.GetNode().Destroy(); });
  event.Subscribe(&second, [](int) { story.push_back("heard"); });
  // The wrapped callback outlives `second`, and calling it afterwards must do nothing.
  const Action late = second.Owned([] { story.push_back("called"); });
  event(1);
  late();
  EXPECT_THAT(story, IsEmpty());
}

/// Counts its frames; sleeps when told to, and wakes another in each of its own frames.
class Sleeper : public Component {
 public:
  void Wake() { WakeFrames(); }
  int frames = 0;
  // Good for one frame: `OnFrame` clears it as it reads it, so a woken sleeper stays awake.
  bool sleepsNext = false;
  Sleeper* wakes = nullptr;

 private:
  // Counts before it sleeps, so the frame in which it falls asleep still counts.
  void OnFrame() override {
    ++frames;
    if (wakes) wakes->Wake();
    if (std::exchange(sleepsNext, false)) SleepFrames();
  }
};
ROOST_COMPONENT(Sleeper);

TEST(Scene, ASleepingComponentMissesFramesUntilWokenAndIsNeverCalledTwice) {
  Sleeper& sleeper = Node::Create("sleeper", &Stage::Persistent()).Add<Sleeper>();
  const auto framesOver = [&](int count) {
    const int before = sleeper.frames;
    // Time runs at 60 frames a second here, so `count` frames last count / 60 seconds.
    RunFor(count / 60.0);
    return sleeper.frames - before;
  };
  EXPECT_EQ(framesOver(2), 2);
  sleeper.sleepsNext = true;
  // Of three frames it gets the first, at whose end it falls asleep, and misses two.
  EXPECT_EQ(framesOver(3), 1);
  sleeper.Wake();
  EXPECT_EQ(framesOver(2), 2);

  // Woken later in the frame in which it fell asleep, while the stage still holds it.
  Sleeper& waker = Node::Create("waker", &Stage::Persistent()).Add<Sleeper>();
  waker.wakes = &sleeper;
  sleeper.sleepsNext = true;
  // It sleeps in the first frame and `waker`, running after it, wakes it in that same frame. No
  // frame is lost and none is counted twice, so three give three.
  EXPECT_EQ(framesOver(3), 3);
  // Woken by another's frame after the stage let it go: from the next frame.
  waker.wakes = nullptr;
  sleeper.sleepsNext = true;
  EXPECT_EQ(framesOver(2), 1);
  waker.wakes = &sleeper;
  // The waker's call comes during this frame, too late for the sleeper to run in it. The next two
  // frames then give two, although it is woken again in each.
  EXPECT_EQ(framesOver(1), 0);
  EXPECT_EQ(framesOver(2), 2);
}

TEST(Scene, ANodeKeepsItsPlaceUnderAMirroredParent) {
  Node& root = BuildLayout(R"(
    <node anchor="fill">
      <node id="bird" anchor="bottomLeft" pos="100 200" size="50"/>
      <node id="branch" anchor="right" size="400 100" scale="-2 2"/>
    </node>)");
  Node& bird = *root.Find("bird");
  bird.SetParentInPlace(*root.Find("branch"));
  // The bird is 50 wide around (100, 200), so it spans 75 to 125 and 175 to 225. The move must
  // leave that as it was, so its own scale becomes 1 / (-2, 2) = (-0.5, 0.5), which undoes the
  // parent's mirroring.
  EXPECT_EQ(bird.WorldRect(), (Rect{{75, 175}, {125, 225}}));
  EXPECT_EQ(bird.scale, (Vec2{-0.5, 0.5}));
}

class Rooted final : public Component {};
ROOST_COMPONENT(Rooted);

TEST(Scene, AComponentIsFoundByItsClassOrABaseAndAFinalClassByItselfAlone) {
  Node& root = BuildLayout(R"(
    <node anchor="fill">
      <node id="plain"><Image/><Rooted/></node>
      <node id="bare"><Image/></node>
    </node>)");
  Node& plain = *root.Find("plain");
  EXPECT_EQ(plain.Get<Rooted>(), plain.Components()[1].get());
  // The image is found through its base class, while `Rooted`, second in the layout, is not taken
  // for a surface.
  EXPECT_EQ(plain.Get<Surface>(), plain.Components()[0].get());
  EXPECT_EQ(root.Find("bare")->Get<Rooted>(), nullptr);
  // `Get` looks at the node itself; the images on its children do not count.
  EXPECT_EQ(root.Get<Image>(), nullptr);
}

TEST(Scene, ThePoolReusesACopyAsLaidOut) {
  WriteContent("layouts/coin.xml", R"(<node pos="1 2"/>)");
  Node& first = Pool::Spawn(Template("coin"), Stage::Persistent());
  first.anchoredPosition = {9, 9};
  Pool::Despawn(first);
  // The same address proves that the copy was reused. Its position must be back at the layout's
  // (1, 2), not the (9, 9) set before it was returned.
  EXPECT_EQ(&Pool::Spawn(Template("coin"), Stage::Persistent()), &first);
  EXPECT_EQ(first.anchoredPosition, (Vec2{1, 2}));
  EXPECT_TRUE(first.IsActive());
}

TEST(Scene, TheDrawOrderGoesByLayerThenOrderAndKeepsTreeOrderAmongEqualPlaces) {
  // Enough surfaces that the sort cannot fall back on a stable one for short runs. A negative
  // order goes below the tree's own, and a higher layer above any order.
  Node& root = Node::Create("root", &Stage::Persistent());
  // The map sorts its keys by layer and then by order, and each list keeps the order of creation.
  // Reading it from front to back therefore gives the expected drawing order.
  std::map<std::pair<Layer, int>, std::vector<const Node*>> places;
  for (int i = 0; i < 40; ++i) {
    Node& item = Node::Create("item", &root);
    item.Add<Image>();
    const int order = i % 3 == 0 ? 1 : i % 3 == 1 ? 0 : -2;
    const Layer layer = i % 7 == 0 ? Layer::Popup : Layer::Screen;
    // An item with order 0 on the screen layer gets no canvas and stands for the tree's own place.
    // Item 1 is such a one; item 7 also has order 0 but needs a canvas for its popup layer.
    if (order != 0 || layer != Layer::Screen) {
      auto& canvas = item.Add<Canvas>();
      canvas.order = order;
      canvas.layer = layer;
    }
    places[{layer, order}].push_back(&item);
  }
  std::vector<const Node*> drawn;
  const DrawOrder order;
  for (const PlacedSurface& placed : order.Surfaces()) {
    if (placed.surface->GetNode().Parent() == &root) drawn.push_back(&placed.surface->GetNode());
  }
  std::vector<const Node*> expected;
  for (const auto& [place, items] : places)
    expected.insert(expected.end(), items.begin(), items.end());
  EXPECT_EQ(drawn, expected);
}

/// Counts the walks that prepared it, which may run on any thread.
class Counted : public Surface {
 public:
  void Prepare() override { ++prepared; }
  std::atomic<int> prepared = 0;
};
ROOST_COMPONENT(Counted);

TEST(Scene, TheStageIsWalkedInPartsAndStillInTreeOrder) {
  // Subtrees large enough to be walked apart, under a node that is shared out.
  Node& root = Node::Create("root", &Stage::Persistent());
  std::vector<Counted*> inTreeOrder;
  // Notes each child before going into it, so the list is in tree order. Depth 3 makes 4 + 16 + 64
  // + 256 = 340 nodes, 85 under each child of the root.
  const std::function<void(Node&, int)> grow = [&](Node& parent, int depth) {
    for (int i = 0; i < 4; ++i) {
      Node& child = Node::Create("child", &parent);
      inTreeOrder.push_back(&child.Add<Counted>());
      if (depth > 0) grow(child, depth - 1);
    }
  };
  grow(root, 3);
  Node& hidden = root.Child(1);
  // Surfaces under an alpha of 0 keep their places in the list that `Surfaces` returns; they are
  // just not prepared, as the counts below check.
  hidden.Add<Group>().alpha = 0;
  const auto drawn = [&] {
    std::vector<Counted*> surfaces;
    const DrawOrder order;
    for (const PlacedSurface& placed : order.Surfaces()) {
      if (auto* counted = dynamic_cast<Counted*>(placed.surface)) surfaces.push_back(counted);
    }
    return surfaces;
  };
  // The first walk finds the sizes that the later ones share the stage out by.
  FrameWorkers::Rouse();
  for (int walk = 1; walk <= 3; ++walk) EXPECT_EQ(drawn(), inTreeOrder) << "walk " << walk;
  // What is drawn was prepared on every walk, and what is hidden never.
  const std::vector<Counted*> below = hidden.FindAll<Counted>();
  for (Counted* counted : inTreeOrder) {
    const bool hides = std::ranges::find(below, counted) != below.end();
    EXPECT_EQ(counted->prepared, hides ? 0 : 3);
  }

  // A walk shares the stage out by the sizes that the last one found, whatever changed since.
  root.Child(0).SetActive(false);
  root.Child(3).SetSiblingIndex(0);
  // Adds 4 + 16 + 64 = 84 nodes to one subtree, so the sizes found by the last walk no longer fit.
  // `grow` also appends to the expected list, which is why that is rebuilt from the tree next.
  grow(root.Child(2).Child(0), 2);
  inTreeOrder.clear();
  // Works out the expected order from the tree itself, leaving out an inactive node with
  // everything below it.
  const std::function<void(const Node&)> list = [&](const Node& node) {
    if (!node.IsActive()) return;
    if (auto* counted = node.Get<Counted>()) inTreeOrder.push_back(counted);
    for (int i = 0; i < node.ChildCount(); ++i) list(node.Child(i));
  };
  for (int i = 0; i < root.ChildCount(); ++i) list(root.Child(i));
  EXPECT_EQ(drawn(), inTreeOrder);
  // The walk before this one went by outdated sizes; this one goes by those it found.
  EXPECT_EQ(drawn(), inTreeOrder);
  FrameWorkers::Rest();
  root.Destroy();
}

/// Draws one square, its tint the order that it was made in, and notes the thread it drew on.
class Numbered : public Surface {
 public:
  void Draw(DrawList& list, const DrawState& state, Rect) override {
    // The number travels in the red channel, from which the test reads it back out of the finished
    // list.
    list.AddRect(state, {{}, {1, 1}}, {number, 0, 0, 1});
    thread = std::this_thread::get_id();
  }
  bool DrawsOnAnyThread() const override { return anyThread; }
  float number = 0;
  bool anyThread = true;
  std::thread::id thread;
};
ROOST_COMPONENT(Numbered);

TEST(Scene, SurfacesDrawOnSeveralThreadsIntoOneListInDrawOrder) {
  Node& root = Node::Create("root", &Stage::Persistent());
  std::vector<Numbered*> numbered;
  for (int i = 0; i < 200; ++i) {
    Numbered& surface = Node::Create("square", &root).Add<Numbered>();
    surface.number = static_cast<float>(i);
    // As a label does, every so often one needs the game's thread.
    surface.anyThread = i % 7 != 3;
    numbered.push_back(&surface);
  }
  const auto numbers = [](const DrawList& list) {
    std::vector<float> drawn;
    for (const DrawItem& item : list.Items()) drawn.push_back(item.paint.tint.r);
    return drawn;
  };
  DrawList alone;
  DrawOrder().Draw(alone);
  // Each square must give exactly one item and nothing else may be in the list, or comparing the
  // numbers would mean little.
  ASSERT_EQ(numbers(alone).size(), numbered.size());
  EXPECT_TRUE(std::ranges::is_sorted(numbers(alone)));

  FrameWorkers::Rouse();
  DrawList shared;
  DrawOrder().Draw(shared);
  FrameWorkers::Rest();
  EXPECT_EQ(numbers(shared), numbers(alone));
  for (const Numbered* surface : numbered) {
    // The second drawing has overwritten `thread`, so this checks the one shared between threads.
    if (!surface->anyThread) EXPECT_EQ(surface->thread, std::this_thread::get_id());
  }
  root.Destroy();
}

}  // namespace
}  // namespace roost
