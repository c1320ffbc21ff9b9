#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class ChestController;
class Group;
class Label;

/// The save-the-birds chest. It jumps in, opens at a tap and shows coins, hints and tokens, which
/// a claim pays once, twice after a video or five times for an ad ticket. The claim begins the
/// next cycle; closing without one leaves the chest full, to be offered again.
class PopupEventOpenChest : public SingletonPopup<PopupEventOpenChest> {
 public:
  void Open();
  void ShowSample() override { Open(); }

  /// What one plain claim pays.
  int CoinAmount() const { return coinAmount; }
  int HintAmount() const { return hintAmount; }
  int TokenAmount() const { return tokenAmount; }

  void DisplayButton(bool isValue);
  static void HandleShowBalance(bool value);

 private:
  void Bind(Binder& bind) override;

  void InitItem();
  void OnStart();
  void OpenChest();
  Steps FlyOut();

  void Claim();
  void WatchToGetBonus();
  void UseTicketToGetBonus();
  void Close();
  /// Pays `rate` times the chest and begins the next cycle, all in the frame of the tap.
  void OnGetReward(int rate);
  void OpenCrownTutorial();
  void OpenHintTutorial();

  Ref<ChestController> chestController;
  Ref<Node> originalChestPos;
  Ref<Node> rewardContainer;
  Ref<Group> backdrop;
  Ref<Node> buttonClaim;
  Ref<Node> buttonContinue;
  Ref<Label> textCoinAmount;
  Ref<Label> textBranchAmount;
  Ref<Label> textUndoAmount;
  Ref<Label> textButtonBonus;
  Ref<Label> textButtonTicket;
  float _duration = 0.5F;
  std::vector<int> coinAmounts{60};
  std::vector<int> hintAmounts{1};
  std::vector<int> tokenAmounts{2, 2, 2, 2, 3, 3, 3, 4, 4, 5};
  int coinAmount = 30;
  int hintAmount = 1;
  int tokenAmount = 2;

  bool _canOpen = false;
  bool _claimed = false;
  std::vector<Ref<Node>> _rects;
  std::vector<Vec2> _startPos;
  StepsHandle _flyOut;
};

}  // namespace roost
