#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace roost {

class TextInput;

/// The sheet on which the player logs in to the social network with a name, or doesn't. It says
/// that it stands in for the network.
class LocalSocialLogin : public Component {
 public:
  /// `onAnswered` gets the name typed, or an empty one for a cancel.
  static void Open(std::function<void(const std::string& name)> onAnswered);

  void LogIn();
  void Cancel() { Answer(""); }

 protected:
  void Bind(Binder& bind) override;

 private:
  void Answer(const std::string& name);

  Ref<TextInput> _name;
  std::function<void(const std::string&)> _onAnswered;
};

}  // namespace roost
