#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class ChestController;
class Group;
class Label;

/// The chest that a completed area earns. Its rewards are claimed once, twice after a video, or
/// five times for an ad ticket; the area's celebration follows.
class PopupClaimGiftBuilding : public SingletonPopup<PopupClaimGiftBuilding> {
 public:
  void Show();
  void ShowSample() override { Show(); }

  void OnOpenChest();
  void Close() { Claim(1); }
  void WatchToClaim();
  void UseTicketToClaim();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void InitItem();
  void InitValue();
  void HandleButtonText();
  void DisplayButton(bool isValue) { _confirmObj->SetActive(isValue); }
  static void HandleShowBalance(bool value);
  Steps RevealItems();

  void Claim(int rate);
  void GetReward(int rate) const;
  void OpenHintTutorial();
  void OpenUndoTutorial();

  Ref<ChestController> _chest;
  Ref<Node> _contain;
  Ref<Group> _backdrop;
  Ref<Node> _confirmObj;
  Ref<Node> _nextStepObj;
  Ref<Label> _coinTxt;
  Ref<Label> _redoTxt;
  Ref<Label> _hintTxt;
  Ref<Label> _textButtonAdTicket;
  Ref<Label> _textButtonWatch;
  int _coinValue = 50;
  int _redoValue = 2;
  int _hintValue = 1;
  float _duration = 0.5;

  bool _canOpen = false;
  Vec2 _originalPosChest;
  /// Where the layout puts each child of `_contain`.
  std::vector<Vec2> _startPos;
  StepsHandle _reveal;
};

}  // namespace roost
