#pragma once

#include <string>
#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/render/picture.h"

namespace roost {

class EventBirdRewards;
class Image;
class Label;
class PopupClaimGift;
class ProcessClaimCoin;
class WinBird;
enum class GIFTCOMPLETE;

/// The last step of a won level: it shows what was won and how near the coin chest is, and leads
/// out of the level. The win's coins and tokens are owed from the frame that counts the win; only
/// the first exit that goes through counts, and adds what its rate pays beyond them.
class PopupWin : public SingletonPopup<PopupWin> {
 public:
  /// Puts the coins and tokens that leaving the popup pays on record as owed. The win step calls
  /// it, so that a kill on the way to the popup or on it loses nothing.
  static void OweWinnings();

  void Show();
  void ShowSample() override { Show(); }

  /// A progress bar has filled: its chest takes the place of the Next button.
  void ShowPopupGift(GIFTCOMPLETE type);
  void ShowButtonNext();
  bool IsCanClaim() const { return _isCanClaim; }

  /// Owes the chest panel's coins and tokens `rate` times over, counting what the win owes
  /// already, and leaves.
  void OnRewardReceived(int rate);

  // The exits

  /// Adds nothing to what the win owes.
  void NextLevel();
  /// Straight into the next level; the win's coins wait for the next home screen.
  void OnClickNextLevel();
  void OnClickHome();
  void UseAdTicket();
  void WatchToGetBonus();
  /// A video doubles the coins that are already queued.
  void OnClickDuplicateReward();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void OnShown();
  void OnClickChest();
  void RunProcessGift();
  void DisplayPopupPanel(bool value) { _popupPanel->SetActive(value); }
  void PlayeSfx(const std::string& sound);
  void CandyReward();
  void BranchEvent();
  void DoubleQueuedCoins();
  /// Ends the celebration and hides the popup; `goOn` loads the next screen as it goes.
  void Close(Action goOn);

  Ref<PopupClaimGift> _claimGift;
  Ref<ProcessClaimCoin> _process;
  Ref<WinBird> _bird;
  Ref<EventBirdRewards> _eventBirds;
  std::vector<Ref<Node>> _fireworks;
  Ref<Node> _mainUiObj;
  Ref<Node> _popupPanel;
  Ref<Node> _nextBtn;
  Ref<Node> _openChestProcessObj;
  Ref<Node> _ribbonWinAtFirstTry;
  Ref<Node> _homeBonus;
  Ref<Node> _objCandy;
  Ref<Label> _candyText;
  Ref<Label> _levelText;
  Ref<Label> _coinReward;
  Ref<Image> _branch;
  Picture _branchEvent;
  StepsHandle _fireworkStep;
  bool _isCanClaim = false;
};

}  // namespace roost
