#pragma once

#include <deque>

#include "platform/layout/binder.h"

namespace roost {

/// Turns an expanded layout into nodes and components, and binds them to one another.
class LayoutBuilder {
 public:
  /// The new tree, inactive, as the last child of `parent`. When it throws, nothing is left behind.
  static Node& Build(const XmlElement& layout, Node& parent);

 private:
  explicit LayoutBuilder(Node& root) : _root(root) {}

  void Fill(Node& node, const XmlElement& element);
  void AddComponent(Node& node, const XmlElement& element);
  void BindCall(const Binder& caller, Actions& actions, std::string_view call) const;

  Node& _root;
  std::deque<Binder> _binders;
};

}  // namespace roost
