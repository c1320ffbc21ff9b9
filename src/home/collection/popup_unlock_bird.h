#pragma once

#include <string>
#include <vector>

#include "data/player/player_data.h"
#include "framework/popups/singleton_popup.h"
#include "platform/core/color.h"
#include "platform/render/picture.h"

namespace roost {

class Image;
class Label;
class Rig;

/// Announces the bird that joins at the level just reached, in its colour and with its voice,
/// and then goes home.
class PopupUnlockBird : public SingletonPopup<PopupUnlockBird> {
 public:
  void Show() { Show(PlayerData::HighestLevel.Get()); }
  /// The bird that joined last, by the present level.
  void ShowSample() override;

  /// Whether a bird joins at this level, so that there is something to announce.
  static bool HasBirdAt(int level);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void Show(int level);
  void NextLevel();
  void BirdSpeak();

  Ref<Label> _birdName;
  Ref<Label> _describe;
  std::vector<Ref<Rig>> _birdAnim;
  std::vector<std::string> spinSkin;
  std::vector<std::string> _anim;
  Ref<Image> _branch;
  Picture _branchEvent;
  std::vector<Color> birdColor;
  std::string _speak;
};

}  // namespace roost
