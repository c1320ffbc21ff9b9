/*
 * Turns an expanded layout into a tree in two stages. Filling walks the elements depth first,
 * makes a node or a component for each, and keeps one binder per component. Only when the whole
 * tree stands are the binders run and the handler calls resolved, so a call may name a component
 * that comes later in the layout. Component classes come from a registry that is keyed by element
 * name.
 */
#include "platform/layout/layout_builder.h"

#include <algorithm>
#include <map>

#include "platform/layout/expansion.h"
#include "platform/layout/placement.h"

namespace roost {
namespace {

// Made on first use, so a registration that runs during static initialisation finds it whatever
// the order of the source files.
std::map<std::string, Component* (*)(), std::less<>>& Registry() {
  static std::map<std::string, Component* (*)(), std::less<>> registry;
  return registry;
}

/// "Shop.Buy(2)" in its pieces. The class and the argument may be empty.
struct HandlerCall {
  // The argument is cut off before the dot is sought, so a dot inside it does no harm:
  // "Shop.Buy(2.5)" gives the argument "2.5", then the class "Shop" and the name "Buy". The pieces
  // are views into `text`, which must outlive them.
  explicit HandlerCall(std::string_view text) : name(Trim(text)) {
    if (const auto open = name.find('('); open != std::string_view::npos && name.ends_with(')')) {
      argument = name.substr(open + 1, name.size() - open - 2);
      name = name.substr(0, open);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
      className = name.substr(0, dot);
      name.remove_prefix(dot + 1);
    }
  }

  std::string_view name;
  std::string_view className;
  std::string_view argument;
};

}  // namespace

// False when the name is taken, in which case the earlier class stays.
bool RegisterComponent(const char* className, Component* (*make)()) {
  return Registry().emplace(className, make).second;
}

Node& LayoutBuilder::Build(const XmlElement& layout, Node& parent) {
  Node& root = parent.AddChild("", false);
  try {
    LayoutBuilder builder(root);
    builder.Fill(root, layout);
    for (Binder& binder : builder._binders) binder.BindAll();
    for (const Binder& binder : builder._binders) {
      for (const auto& [actions, calls] : binder._actions) {
        for (std::string_view call : Split(*calls, ';')) builder.BindCall(binder, *actions, call);
      }
    }
  } catch (...) {
    root.Destroy();
    throw;
  }
  return root;
}

void LayoutBuilder::Fill(Node& node, const XmlElement& element) {
  node.name = element.Get<std::string>("id", "");
  Place(node, element);
  for (const XmlElement& child : element.children) {
    if (IsComponent(child)) {
      AddComponent(node, child);
    } else {
      // The child gets its own flag at once, though the root above it stays inactive until the
      // caller of `Build` changes that.
      Fill(node.AddChild("", child.Get("active", true)), child);
    }
  }
}

void LayoutBuilder::AddComponent(Node& node, const XmlElement& element) {
  const auto entry = Registry().find(element.name);
  if (entry == Registry().end()) element.Fail("no component or piece is called " + element.name);
  Component& component = node.Attach(std::unique_ptr<Component>(entry->second()));
  _binders.push_back(Binder(component, element, _root));
}

/// A bare name is looked for on the caller's node and then on its ancestors. With a class, it may
/// also be anywhere beneath one of them.
void LayoutBuilder::BindCall(const Binder& caller, Actions& actions, std::string_view text) const {
  const HandlerCall call(text);
  if (call.name.empty()) return;
  // The search widens one ancestor at a time and ends after the root, so the nearest scope with a
  // match wins, and within a scope the component that was added first.
  for (Node* scope = &caller._component.GetNode(); scope != _root.Parent();
       scope = scope->Parent()) {
    for (const Binder& owner : _binders) {
      const Node& node = owner._component.GetNode();
      const bool inReach = call.className.empty()
                               ? &node == scope
                               : owner._element.name == call.className && node.IsWithin(*scope);
      if (!inReach) continue;
      for (const auto& [name, makeAction] : owner._handlers) {
        if (name != call.name) continue;
        Action action = makeAction(call.argument);
        // The first handler with the right name decides: an argument that it refuses is an error,
        // and the search does not go on to another.
        if (!action) caller.Fail("the argument of \"" + std::string(text) + "\" does not suit it");
        return actions.Add(&owner._component, name, std::move(action));
      }
    }
  }
  caller.Fail("nothing here has the handler \"" + std::string(Trim(text)) + "\"");
}

}  // namespace roost
