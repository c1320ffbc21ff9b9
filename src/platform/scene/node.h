#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace roost {

class Component;

/// One rectangle in the scene's tree, with its components and its ordered children.
///
/// The anchors are fractions of the parent's rectangle and the pivot a fraction of this one. Local
/// space has its origin at the pivot; world space is the canvas, from its lower left; y points up.
class Node final : public Object {
 public:
  /// Makes an empty, active node. Without a parent it joins the main screen.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  std::string name;
  Vec2 anchorMin{0.5, 0.5};
  Vec2 anchorMax{0.5, 0.5};
  Vec2 pivot{0.5, 0.5};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition;
  /// The size, less the span between the anchors.
  Vec2 sizeDelta;
  /// A negative scale mirrors.
  Vec2 scale{1, 1};
  /// Degrees counter-clockwise.
  float rotation = 0;

  // Geometry

  void SetScale(float both) { scale = {both, both}; }
  /// Anchors the node to the whole of its parent.
  void Stretch();
  Vec2 Size() const;
  void SetSize(Vec2 size);
  Rect LocalRect() const;
  Rect WorldRect() const;
  /// From the parent's pivot to this one.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Affine WorldTransform() const;
  /// `LocalRect` and the transform into the parent's space, for one who knows the parent's rect.
  Rect RectWithin(const Rect& parentRect) const;
  Affine TransformWithin(const Rect& parentRect) const;
  /// `SetLocalPosition`, for one who knows the parent's rect.
  void SetLocalPositionWithin(Vec2 position, const Rect& parentRect);

  // The tree

  Node* Parent() const { return _parent; }
  /// Makes this the last child of `parent`, keeping its own values.
  void SetParent(Node& parent);
  /// The same, but keeping its place and size on screen.
  void SetParentInPlace(Node& parent);
  /// Moves the node out of its screen, so that it outlives screen loads.
  void KeepAcrossScreens();
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const { return *_children.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  /// An index beyond either end means that end.
  void SetSiblingIndex(int index);
  void BringToFront();
  /// The nearest node called `wanted`, this one or beneath it; or null.
  Node* Find(std::string_view wanted);
  bool IsWithin(const Node& ancestor) const;

  // Life

  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Active itself, as are all its ancestors.
  bool IsActive() const { return _activeInTree; }
  /// How often it has gone from active to inactive.
  int Deactivations() const { return _deactivations; }
  /// Ends the node and all beneath it at once. The memory stays until the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Components

  /// Adds a component with its default values. Throws when it needs fields from a layout.
  template <class T>
  T& Add() {
    return static_cast<T&>(AddAndStart(std::make_unique<T>()));
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      // A cast that fails searches the whole of a class's bases, where a final class is told by
      // its type alone: layout asks after one that most nodes lack in every frame.
      if constexpr (std::is_final_v<T>) {
        if (component && TypeOf(component) == typeid(T)) return static_cast<T*>(component.get());
      } else if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// Each looks at this node first, and at inactive nodes too.
  template <class T>
  T* FindInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->FindInParents<T>();
  }
  template <class T>
  T* FindInChildren() const {
    T* found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).FindInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (Component* component : ComponentsInTree()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  /// The class of what `component` points to: a template, as a component is not known whole here.
  template <class Pointer>
  static const std::type_info& TypeOf(const Pointer& component) {
    return typeid(*component);
  }
  friend class DrawOrder;
  friend class LayoutBuilder;
  friend class Stage;

  explicit Node(std::string nodeName);
  Node& AddChild(std::string childName, bool active);
  Component& Attach(std::unique_ptr<Component> component);
  Component& AddAndStart(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree() const;
  std::unique_ptr<Node> Detach();
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;
  void UpdateActivity();
  void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
  void MarkTreeDestroyed();

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  int _deactivations = 0;
  bool _activeSelf = true;
  bool _activeInTree = false;
  bool _dying = false;
  /// The active nodes that the latest walk of the stage met here and below: where the next walk
  /// shares itself out.
  mutable int _walked = 0;
};

}  // namespace roost
