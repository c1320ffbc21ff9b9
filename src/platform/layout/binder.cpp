/*
 * Matches what a component's Bind asks for with the attributes of its element and the nodes around
 * it. BindAll lets the component ask first, while Take records each attribute looked up, and then
 * refuses whatever nobody asked for. Node fields go through FindNodes to FindId, which searches
 * outwards from the component. Handlers and the calls that name them are only collected here, not
 * matched.
 */
#include "platform/layout/binder.h"

#include <algorithm>

namespace roost {
namespace {

void CollectNamed(Node& node, std::string_view id, std::vector<Node*>& found) {
  // The search stops at a match, so a node of the same id beneath it is not collected.
  if (node.name == id) return found.push_back(&node);
  for (int i = 0; i < node.ChildCount(); ++i) CollectNamed(node.Child(i), id, found);
}

}  // namespace

Binder::Binder(Component& component, const XmlElement& element, Node& layoutRoot)
    : _component(component), _element(element), _layoutRoot(layoutRoot) {}

void Binder::BindDefaults(Component& component) {
  // With no attributes, fields keep their defaults and nodes are sought by field name, no further
  // out than the component's own node.
  const XmlElement none{.name = component.ClassName(), .file = "made outside its layout"};
  Binder(component, none, component.GetNode()).BindAll();
}

void Binder::BindAll() {
  _component.BindBase(*this);
  _component.Bind(*this);
  for (const XmlAttribute& attribute : _element.attributes) {
    // Compares addresses, not texts, so two attributes with equal values stay distinct. Nulls
    // recorded for absent attributes match nothing.
    if (std::ranges::find(_taken, &attribute.value) == _taken.end()) {
      Fail("<" + _element.name + "> has no attribute \"" + attribute.name + "\"");
    }
  }
  if (!_element.children.empty() && !_childrenTaken) {
    Fail("<" + _element.name + "> is a component and holds no elements");
  }
}

void Binder::Field(std::string_view name, Actions& field) {
  if (const std::string* calls = Take(name)) _actions.emplace_back(&field, calls);
}

void Binder::Handler(std::string_view name, Action action) {
  AddHandler(name, [action = std::move(action)](std::string_view argument) {
    return argument.empty() ? action : Action();
  });
}

void Binder::AddHandler(std::string_view name, HandlerMaker maker) {
  _handlers.emplace_back(name, std::move(maker));
}

const std::vector<XmlElement>& Binder::Children() {
  _childrenTaken = true;
  return _element.children;
}

std::vector<std::string_view> Binder::ListItems(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return Words(text);
  std::vector<std::string_view> items = Split(text, ',');
  std::ranges::transform(items, items.begin(), Trim);
  std::erase(items, "");
  return items;
}

const std::string* Binder::Take(std::string_view name) {
  return _taken.emplace_back(_element.Find(name));
}

std::vector<Node*> Binder::FindNodes(std::string_view name, bool all) {
  const std::string* ids = Take(name);
  // Without the attribute, finding nothing is left to the caller to judge; an id that the layout
  // wrote out must exist.
  if (!ids) return FindId(name, all);

  std::vector<Node*> nodes;
  for (std::string_view id : ListItems(*ids)) {
    const std::vector<Node*> found = FindId(id, all);
    if (found.empty()) Fail("no node has the id \"" + std::string(id) + "\"");
    nodes.insert(nodes.end(), found.begin(), found.end());
  }
  return nodes;
}

/// Looks beneath the component's node, then ever further out. "a/b" is the b beneath the nearest a.
std::vector<Node*> Binder::FindId(std::string_view id, bool all) const {
  // Splits at the last slash, so "a/b/c" first finds "a/b" and then looks for c beneath that node
  // alone.
  const auto slash = id.rfind('/');
  std::vector<Node*> scopes;
  if (slash != std::string_view::npos) {
    scopes = FindId(id.substr(0, slash), false);
    id.remove_prefix(slash + 1);
  } else {
    // The component's node must be the layout root or lie beneath it, or this climb would miss its
    // end.
    scopes = {&_component.GetNode()};
    while (scopes.back() != &_layoutRoot) scopes.push_back(scopes.back()->Parent());
  }

  std::vector<Node*> found;
  for (Node* scope : scopes) {
    if (all) {
      CollectNamed(*scope, id, found);
    } else if (Node* nearest = scope->Find(id)) {
      found.push_back(nearest);
    }
    if (!found.empty()) break;
  }
  return found;
}

void Binder::FailUnbound(std::string_view name) const {
  Fail(_element.name + " needs a node with the id \"" + std::string(name) + "\"");
}

}  // namespace roost
