/*
 * Holds the root of the tree and the lists that take components through a frame. A component waits
 * in `starting` until `RunFirstActive` moves it to `framed` and `laidOut`, from which the later
 * steps call it. The lists hold references that are tested before use, so one destroyed meanwhile
 * is passed over.
 */
#include "platform/scene/stage.h"

#include <algorithm>
#include <functional>

namespace roost {
namespace {

std::vector<Ref<Component>> starting;
std::vector<Ref<Component>> framed;
std::vector<Ref<Component>> laidOut;
std::vector<std::unique_ptr<Node>> destroyed;
Ref<Node> persistent;

int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

}  // namespace

Node& Stage::Root() {
  // Never freed: nodes must not be torn down among the statics, in no particular order.
  static Node* const root = [] {
    auto* node = new Node("Stage");
    // Set by hand, as a node begins inactive in the tree and the root has no parent to activate
    // it.
    node->_activeInTree = true;
    // Puts the local origin at the lower left, so that the root's space is the canvas.
    node->pivot = {0, 0};
    node->sizeDelta = kReferenceCanvas;
    return node;
  }();
  return *root;
}

Node& Stage::Persistent() {
  if (!persistent) {
    persistent = Node::Create("Persistent", &Root());
    persistent->Stretch();
  }
  return *persistent;
}

Vec2 Stage::CanvasSize() { return Root().sizeDelta; }

void Stage::SetCanvasSize(Vec2 size) { Root().sizeDelta = size; }

void Stage::StartSoon(Component& component) { starting.emplace_back(component); }

void Stage::RunFirstActive() {
  // The size is read anew each round: what an `OnFirstActive` queues here still starts in this
  // pass.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    // One that is inactive by now leaves the queue unstarted, and one queued twice starts once.
    if (!component || !component->_activated || component->_started) continue;
    component->_started = true;
    framed.emplace_back(component);
    component->_framed = true;
    laidOut.emplace_back(component);
    Guarded([component] { component->OnFirstActive(); });
  }
  starting.clear();
}

void Stage::RunFrame() {
  std::erase_if(framed, [](const Ref<Component>& each) {
    if (each && each->_wantsFrames) return false;
    if (each) each->_framed = false;
    return true;
  });
  // Those that the calls wake wait for the next frame.
  for (std::size_t i = 0, count = framed.size(); i < count; ++i) {
    Component* each = framed[i].Get();
    if (each && each->_activated) Guarded([each] { each->OnFrame(); });
  }
}

void Stage::FrameAgain(Component& component) {
  framed.emplace_back(&component);
  component._framed = true;
}

void Stage::RunLayout() {
  std::erase_if(laidOut, [](const auto& each) { return !each || !each->_wantsLayout; });
  // Kept, so that a frame allocates nothing.
  static std::vector<std::pair<int, Component*>> due;
  due.clear();
  for (const Ref<Component>& each : laidOut) {
    if (each->_activated) due.emplace_back(Depth(each->GetNode()), each.Get());
  }
  // Deepest first, so children are laid out before their parents; equal depths keep their order in
  // `laidOut`.
  std::ranges::stable_sort(due, std::greater(), &std::pair<int, Component*>::first);
  for (const auto& [depth, component] : due) {
    // Tested again, as an earlier `OnLayout` may have deactivated it.
    if (component->_activated) Guarded([component] { component->OnLayout(); });
  }
}

void Stage::FreeAtEndOfFrame(std::unique_ptr<Node> node) { destroyed.push_back(std::move(node)); }

// The list is emptied before the nodes die, so a destructor that adds to it meets a valid list.
void Stage::FreeDestroyed() { std::exchange(destroyed, {}); }

}  // namespace roost
