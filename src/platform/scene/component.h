#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/node.h"
#include "platform/scene/steps.h"

namespace roost {

class Binder;
class Surface;
struct Appearance;

/// The name of a class without its namespace.
std::string ClassNameOf(const std::type_info& type);

/// A piece of behaviour on a node. Override the steps you need; the engine calls each under guard.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }
  /// The name of the component's own class, as layouts spell it.
  std::string ClassName() const { return ClassNameOf(typeid(*this)); }

  /// Shows or hides the whole node.
  void SetActive(bool active) { _node->SetActive(active); }
  /// A disabled component is deactivated while its node goes on. Its step sequences go on too.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  bool IsActive() const { return _enabled && _node->IsActive(); }
  /// Whether `OnCreate` has begun.
  bool IsCreated() const { return _created; }

  /// Runs `steps` up to their first wait. They end for good when the node is deactivated.
  StepsHandle Run(Steps steps) { return StepRunner::Start(*this, std::move(steps)); }
  /// Runs `action` after `seconds` of game time, as a step sequence.
  StepsHandle After(float seconds, Action action);
  void StopAllSteps() { StepRunner::StopAllOf(*this); }

  /// Wraps a callback so that it does nothing once this component is destroyed. That makes it safe
  /// to capture `this` in whatever is called later: by a tween, a service or another popup.
  template <class Callback>
  auto Owned(Callback callback) {
    return [self = Ref<Component>(this), callback](auto&&... args) mutable
      requires std::invocable<Callback&, decltype(args)...>
    {
      if (self) callback(static_cast<decltype(args)>(args)...);
    };
  }

  /// Changes how this node and all beneath it are drawn and hit.
  virtual void Restyle(Appearance&) const {}
  virtual Surface* AsSurface() { return nullptr; }

 protected:
  /// Names the fields and handlers that a layout may use. Runs before `OnCreate`.
  virtual void Bind(Binder&) {}
  /// The same for a base class, so that those who derive from it need not call it.
  virtual void BindBase(Binder&) {}

  /// Runs inside the call that first makes the node active: for children before their parent, and
  /// for everything in that call before any `OnActivate`.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  /// Runs once, after the code that activated the node has returned and before the first `OnFrame`.
  virtual void OnFirstActive() {}
  virtual void OnDeactivate() {}
  /// Runs only if `OnCreate` did. The nodes beneath are still there.
  virtual void OnDestroy() {}

  /// Stops `OnFrame` being called, for a component that has nothing to do until something wakes
  /// it: a long list of them idle would cost every frame.
  void SleepFrames() { _wantsFrames = false; }
  /// Has `OnFrame` called again, from the next frame, after `SleepFrames`.
  void WakeFrames();

 private:
  friend class Binder;
  friend class Node;
  friend class Stage;

  // Private so that no override calls them: reaching one tells the stage to stop calling it.
  virtual void OnFrame() { _wantsFrames = false; }
  /// Arranges nodes just before drawing, deepest node first.
  virtual void OnLayout() { _wantsLayout = false; }

  void CreateIfDue();
  void FollowActivity();
  void NotifyDestroyed();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _activated = false;
  bool _started = false;
  bool _ended = false;
  bool _wantsFrames = true;
  /// Whether the stage holds it among those whose `OnFrame` it calls.
  bool _framed = false;
  bool _wantsLayout = true;
};

}  // namespace roost
