#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/xml.h"
#include "platform/layout/actions.h"
#include "platform/layout/template.h"

/// Lets layouts name a component class. Write it once, in the class's .cpp file.
#define ROOST_COMPONENT(Class)                            \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ::roost::RegisterComponent(#Class, []() -> ::roost::Component* { return new Class; })

namespace roost {

bool RegisterComponent(const char* className, Component* (*make)());

/// Fills one component from its element in a layout, as the component's `Bind` asks. Whatever is
/// missing, unknown or malformed throws a `ContentError` with the element's file and line.
class Binder {
 public:
  /// A value from the attribute `name`; without the attribute the field keeps its default. Any type
  /// with a `ParseValue` will do.
  template <class T>
  void Field(std::string_view name, T& field) {
    if (const std::string* text = Take(name)) Parse(name, *text, field);
  }
  template <class T>
  void Field(std::string_view name, std::optional<T>& field) {
    if (const std::string* text = Take(name)) Parse(name, *text, field.emplace());
  }
  /// A list of values, separated by commas if there are any, else by blanks.
  template <class T>
  void Field(std::string_view name, std::vector<T>& field) {
    const std::string* text = Take(name);
    if (!text) return;
    field.clear();
    for (std::string_view item : ListItems(*text)) Parse(name, item, field.emplace_back());
  }

  /// The nearest node whose id is `name`, or the id that the attribute `name` gives; for a
  /// component, the first `T` on or beneath that node. With no such id, a `T` on this very node.
  template <class T>
  void Field(std::string_view name, Ref<T>& field) {
    Optional(name, field);
    if (!field) FailUnbound(name);
  }
  template <class T>
  void Optional(std::string_view name, Ref<T>& field) {
    const std::vector<Node*> nodes = FindNodes(name, false);
    if (!nodes.empty()) {
      field = Pick<T>(name, *nodes.front());
    } else if constexpr (!std::is_same_v<T, Node>) {
      field = _component.GetNode().Get<T>();
    }
  }

  /// Every node with that id, or with the ids that the attribute lists, in document order.
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& field) {
    Optional(name, field);
    if (field.empty()) FailUnbound(name);
  }
  template <class T>
  void Optional(std::string_view name, std::vector<Ref<T>>& field) {
    for (Node* node : FindNodes(name, true)) field.emplace_back(Pick<T>(name, *node));
  }

  /// The handlers that the attribute names: "Close", "Shop.Buy(2)", "Save; Close".
  void Field(std::string_view name, Actions& field);

  /// Lets a layout call a method, or a lambda, by `name`. A method may take one parsable argument.
  void Handler(std::string_view name, Action action);
  template <class Class, class Result>
  void Handler(std::string_view name, Result (Class::*method)()) {
    Handler(name, [self = &static_cast<Class&>(_component), method] { (self->*method)(); });
  }
  template <class Class, class Result, class Argument>
  void Handler(std::string_view name, Result (Class::*method)(Argument)) {
    AddHandler(name, [self = &static_cast<Class&>(_component), method](std::string_view text) {
      std::remove_cvref_t<Argument> value{};
      return ParseValue(text, value) ? Action([=] { (self->*method)(value); }) : Action();
    });
  }

  bool Has(std::string_view attribute) const { return _element.Find(attribute) != nullptr; }
  /// The elements inside the component's own, for values that are lists of records.
  const std::vector<XmlElement>& Children();
  [[noreturn]] void Fail(std::string_view problem) const { _element.Fail(problem); }

 private:
  friend class LayoutBuilder;
  friend class Node;

  /// Makes the action for an argument's text; an empty one when the text does not suit.
  using HandlerMaker = std::function<Action(std::string_view)>;

  Binder(Component& component, const XmlElement& element, Node& layoutRoot);
  static void BindDefaults(Component& component);
  void BindAll();

  template <class T>
  void Parse(std::string_view name, std::string_view text, T& value) const {
    if (!ParseValue(text, value)) _element.FailValue(name);
  }
  template <class T>
  T& Pick(std::string_view name, Node& node) const {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      T* found = node.FindInChildren<T>();
      if (!found) Fail("\"" + node.name + "\" lacks the component for " + std::string(name));
      return *found;
    }
  }

  static std::vector<std::string_view> ListItems(std::string_view text);
  const std::string* Take(std::string_view name);
  std::vector<Node*> FindNodes(std::string_view name, bool all);
  std::vector<Node*> FindId(std::string_view id, bool all) const;
  void AddHandler(std::string_view name, HandlerMaker maker);
  [[noreturn]] void FailUnbound(std::string_view name) const;

  Component& _component;
  const XmlElement& _element;
  Node& _layoutRoot;
  std::vector<const std::string*> _taken;
  bool _childrenTaken = false;
  std::vector<std::pair<std::string, HandlerMaker>> _handlers;
  std::vector<std::pair<Actions*, const std::string*>> _actions;
};

}  // namespace roost
