#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/core/color.h"
#include "platform/render/picture.h"

namespace roost {

class CrownProgress;
class Group;
class Image;
class Label;
class Rig;

/// The skin spin: it rolls through the silhouettes of the birds that have joined, stops on one in
/// one of its skins, and takes its price. A new skin is put on; one already owned becomes shard
/// tokens towards a crown. Everything it gives is the player's in the frame that pays for it.
class PopupGachaOpenBirdSkin : public SingletonPopup<PopupGachaOpenBirdSkin> {
 public:
  void Open() { Open(true); }
  /// Stops on the first bird at once, so that the sample shows a skin and what it brings.
  void ShowSample() override { Open(false); }

 private:
  void Bind(Binder& bind) override;

  void Open(bool rolls);
  /// Rolls, unless told not to, and reveals where it stops.
  Steps Spin(bool rolls);
  /// One step of the roll: the next bird in silhouette, in a freshly drawn skin.
  void Roll();
  void Reveal();
  void Continue();
  void OpenPopup(const std::string& name);
  void ClosePopup(const std::string& name);
  void Close();
  void BlockUI(bool value);

  Node* Panel(const std::string& name) const;
  void ShowPanel(const std::string& name);
  void HidePanel(const std::string& name);
  void DressBird(Rig& rig, const std::string& clip) const;

  std::vector<std::string> _birdSkins;
  int _loopNumber = 0;
  int _loopTarget = 50;
  bool _stop = false;
  int _birdProfileIndex = 0;
  std::string _skinName = "Skin1";
  bool _isDuplicate = false;
  /// The duplicate's tokens, on record from the reveal until the bar shows them arriving.
  std::optional<int> _tokenDebt;

  Ref<Node> _birdContainer;
  Ref<Rig> _bird;
  Color _silhouette;
  Ref<Rig> _background;
  Ref<Group> _backdrop;
  Ref<Node> _reveal;
  Ref<Node> _nameRibbon;
  Ref<Label> _nameLabel;
  Ref<Image> _ribbonImage;
  std::vector<Picture> ribbonTypes;
  Ref<Label> _duplicateLabel;
  Ref<Node> _block;
  Ref<Node> _claimButton;
  Ref<Node> _duplicateButton;
  Ref<Rig> _duplicateBird;
  Ref<Node> _duplicateToToken;
  Ref<Node> _tokenToCrown;
  Ref<Node> _crownToSkin;
  Ref<CrownProgress> _crownProgress;
  std::vector<std::string> animations;
  StepsHandle _spin;
};

}  // namespace roost
