#pragma once

#include <string>
#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class Group;
class Label;
class Rig;

/// After every tenth level, offers a bird that has joined in its first skin, for coins, a ticket
/// or a video: one whose skin the player does not own yet. One bought meanwhile comes as shard
/// tokens instead. Whatever the choice, it goes home from a level.
class PopupFreeUnlockNewSkin : public SingletonPopup<PopupFreeUnlockNewSkin> {
 public:
  /// `callBack` runs once it has gone, outside a level. When every bird that has joined owns the
  /// skin, nothing is offered: it goes on at once.
  void Open(Action callBack = {});
  void ShowSample() override { Open(); }

  static bool IsGameScene();

 private:
  void Bind(Binder& bind) override;

  void UseCoinToGet();
  void UseTicket();
  void WatchToGet();
  void Close();
  void Reward();
  void Leave();
  /// Goes home from a level; elsewhere runs `callBack`.
  static void GoOn(const Action& callBack);
  bool IsOwned() const;
  /// The rows of the birds that have joined and lack the skin.
  std::vector<int> BirdsWithoutTheSkin() const;

  int birdSkinIndex = 1;
  std::string _skinName = "Skin1";
  int _coinToUse = 200;
  int birdIndex = 0;

  Ref<Rig> _background;
  Ref<Node> _birdContainer;
  Ref<Group> _backdrop;
  Ref<Rig> _bird;
  std::vector<std::string> animations;
  Ref<Label> textBirdSkinName;
  Ref<Label> textDuplicate;
  Action _callBack;
};

}  // namespace roost
