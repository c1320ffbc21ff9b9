#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;

/// The scenery of one stretch of the balloon race's track: the house on its milestone's branch,
/// the tree, the leaves, and the border and marker that light once the milestone is reached.
class WinstreakUI : public Component {
 public:
  /// Dresses the stretch of row `i`: the houses run out at the ninth, the branches grow thicker.
  void UiManager(int i);
  void ActiveMile(bool on);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> house;
  Ref<Image> branch;
  Ref<Node> green;
  Ref<Node> green_end;
  Ref<Node> leaf_sm;
  Ref<Node> leaf_big;
  Ref<Node> foliage;
  Ref<Image> boder;
  Ref<Image> mile;
  std::vector<Picture> houseTreasures;
  std::vector<Picture> branchTreasures;
  std::vector<Ref<Node>> _tree;
  /// Border and marker lit, then border and marker unlit.
  std::vector<Picture> ProcessUI;
};

}  // namespace roost
