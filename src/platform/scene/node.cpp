/*
 * Keeps the tree of nodes, in which each parent owns its children, and tells components when their
 * activity changes. SetActive, SetParent and Destroy all go through UpdateActivity, which first
 * settles the flags of the whole subtree and only then runs hooks. Destroying a node switches it
 * off, notifies its components, marks the subtree and hands it to the stage to free.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/layout/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  if (!parent) parent = Screens::Main() ? Screens::Main() : &Stage::Persistent();
  return parent->AddChild(std::move(name), true);
}

Node& Node::AddChild(std::string childName, bool active) {
  if (IsDestroyed()) throw std::logic_error("\"" + name + "\" is destroyed and takes no child");
  Node& child = *_children.emplace_back(new Node(std::move(childName)));
  child._parent = this;
  child._activeSelf = active;
  // Set directly, without UpdateActivity, because a new node has no components to tell.
  child._activeInTree = active && _activeInTree;
  return child;
}

void Node::SetParent(Node& parent) {
  if (_dying || IsDestroyed()) return;
  // A parent inside this node, or the node itself, would close a loop cut off from the rest of the
  // tree.
  if (parent.IsDestroyed() || parent.IsWithin(*this)) {
    throw std::logic_error("\"" + parent.name + "\" cannot become the parent of \"" + name + "\"");
  }
  auto self = Detach();
  parent._children.push_back(std::move(self));
  _parent = &parent;
  // Hooks run only if the move changes activity; between two active parents none do.
  UpdateActivity();
}

void Node::KeepAcrossScreens() {
  if (!IsWithin(Stage::Persistent())) SetParent(Stage::Persistent());
}

// Needs a parent. Activity is left as it was, so the caller must update it or put the node back
// under the same parent.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  Node& parent = *_parent;
  auto self = Detach();
  // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
  // BringToFront passes 3, which is clamped to 2, the end.
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  _parent = &parent;
}

void Node::BringToFront() {
  if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// Searches level by level from this node itself, so the match nearest to it wins.
Node* Node::Find(std::string_view wanted) {
  for (std::deque<Node*> open{this}; !open.empty(); open.pop_front()) {
    if (open.front()->name == wanted) return open.front();
    for (const auto& child : open.front()->_children) open.push_back(child.get());
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  UpdateActivity();
}

void Node::UpdateActivity() {
  // Gathered in full before any hook runs, since hooks may change the tree.
  std::vector<Component*> affected;
  SpreadActivity(_parent && _parent->_activeInTree, affected);
  // Activity is checked afresh for each component, so a hook that switches the node off keeps the
  // later ones from being created.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->FollowActivity();
}

void Node::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
  const bool active = parentActive && _activeSelf && !_dying;
  // Where nothing changes here, nothing changes beneath, so the walk can stop.
  if (active == _activeInTree) return;
  _activeInTree = active;
  _deactivations += !active;
  // Children are gathered before the node's own components, which sets the order of the hooks.
  for (const auto& child : _children) child->SpreadActivity(active, affected);
  for (const auto& component : _components) affected.push_back(component.get());
}

void Node::Destroy() {
  if (_dying || IsDestroyed()) return;
  // Set first, so that the node counts as inactive from here and a hook that calls Destroy or
  // SetParent on it returns at once.
  _dying = true;
  UpdateActivity();
  for (Component* component : ComponentsInTree()) component->NotifyDestroyed();
  // Marked only after the hooks, which still find the tree whole. Freeing is left to the stage,
  // because a method of this node or its components may be what is running.
  MarkTreeDestroyed();
  Stage::FreeAtEndOfFrame(Detach());
}

void Node::DestroyChildren() {
  // A copy, because each Destroy takes a child out of _children.
  const std::vector<Node*> children = Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : _components) component->MarkDestroyed();
  for (const auto& child : _children) child->MarkTreeDestroyed();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  return *_components.emplace_back(std::move(component));
}

Component& Node::AddAndStart(std::unique_ptr<Component> component) {
  // Set before Attach so that binding already finds the node; the component joins the list only
  // once it is bound.
  component->_node = this;
  Binder::BindDefaults(*component);
  Component& added = Attach(std::move(component));
  if (IsDestroyed()) added.MarkDestroyed();
  added.CreateIfDue();
  added.FollowActivity();
  return added;
}

// Returns a separate list, parents before children, so that hooks may change the tree while a
// caller goes through it.
std::vector<Component*> Node::ComponentsInTree() const {
  std::vector<Component*> all;
  const auto collect = [&all](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) all.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

}  // namespace roost
