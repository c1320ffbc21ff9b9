#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Button;
class Rig;

/// One card of the pairs game. Its rig has four clips for every face, named by the face and a
/// suffix: lying face down, turning up, turning down, and the pose of a found pair.
class itemCard : public Component {
 public:
  static constexpr std::string_view faceDown = "/facedown";
  static constexpr std::string_view tinh = "/tinh";
  static constexpr std::string_view faceUp = "/faceup";
  static constexpr std::string_view idle = "/idle";

  /// The pair this card belongs to; -1 until it is dealt.
  int Index = -1;

  Button& SelectBtn() const { return *_selectBtn; }
  /// The faces in the order of the pair numbers.
  void SetFaces(std::vector<std::string> faces) { _animName = std::move(faces); }
  /// The face that the card hides, or empty before it is dealt.
  std::string Face() const;
  /// Whether it lies face up, turning or found.
  bool IsShown() const;
  /// Whether its pair has been found.
  bool IsFound() const { return _found; }

  void SetAnim(std::string_view key, bool value);
  /// Turns the card face up; `callBack` runs once it has turned.
  void AnimRoteCard(Action callBack = {});
  /// Turns the card back face down, and lets it be tapped again once it lies.
  void AnimRoteCardFalse();
  /// A found card: it shows its face for good and takes no more taps.
  void DisableButton();
  void OnEnableButton(bool value);
  void SetAnimCard(std::string_view key, Action callBack = {});

 private:
  void Bind(Binder& bind) override;

  Ref<Button> _selectBtn;
  Ref<Rig> _anim;
  std::vector<std::string> _animName;
  bool _found = false;
};

}  // namespace roost
