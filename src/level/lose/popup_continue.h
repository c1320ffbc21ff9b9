#pragma once

#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "framework/popups/singleton_popup.h"
#include "platform/render/picture.h"

namespace roost {

class Image;
class Label;
class LimitModeLoseState;
class LossWarnings;

/// Stands between the player and the end of an unfinished level, be it lost or left by a button. It
/// sells ways to play on, and warns of what leaving costs before it lets go.
class PopupContinue : public SingletonPopup<PopupContinue> {
 public:
  /// `isOverNumLimit` says that a budget ran out. Without `showButtonHome` it offers a replay.
  void Show(bool isOverNumLimit, LoseType loseType, bool showButtonHome);
  void ShowSample() override { Show(true, LoseType::OutOfMove, true); }

  /// Hides the popup and resumes the level; `onResumed` runs once that is playing again.
  void Close(Action onResumed = {});

  /// Buys moves or seconds, whichever ran out.
  void Revise();
  void KeepPlaying();
  void WatchToKeepPlaying();
  /// An extra branch for nothing.
  void OnClickPackAddBranch();
  void OnClickAddNumberLimit();

  /// Each shows the next warning, or leaves when there is none. In a race level the bird race's
  /// own warning comes last, and leaves through `LeaveLevel` once it lets go.
  void Home();
  void Replay();
  /// Goes home, or plays the level again, as Home and Replay do once nothing more warns.
  void LeaveLevel(bool replay);
  /// Plays on after a loss as a bought revival does: the budget that ran out grows, or with no
  /// move left the board gains a branch. `pay` runs as play resumes.
  void Revive(Action pay);
  /// Gives up, which leaves the streaks alone.
  void PopupLose();
  /// While a bird race is entered and running, its first try gives up through the race's own
  /// popup, which says what the streak would lose.
  void LoseBirdRace();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  int RevisePrice() const;
  bool WarnBeforeLeaving(Node& pressed);
  void Leave(AdLocation location, const char* scene);

  Ref<LossWarnings> _warnings;
  Ref<LimitModeLoseState> _limitModeLose;
  Ref<Node> _objGameOver;
  Ref<Node> _objOutOfLimit;
  Ref<Node> _loseRewardOutOfMoveContainer;
  Ref<Node> _loseRewardOutOfTimeContainer;
  Ref<Node> _buttonHome;
  Ref<Node> _buttonReplay;
  Ref<Label> _textOutOfLimit;
  Ref<Label> _buttonRevise;
  Ref<Label> _giveUpTxt;
  Ref<Node> _giveUpContinue;
  Ref<Node> _giveUpObj;
  Ref<Image> _branch;
  Picture _branchEvent;
  int _reviseCost = 100;

  LoseType _loseType = LoseType::GameOver;
  bool _showButtonHome = true;
};

}  // namespace roost
