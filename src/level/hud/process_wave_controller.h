#pragma once

#include <vector>

#include "platform/layout/template.h"

namespace roost {

/// One wave's dot, which lights up when that wave is reached.
class ItemProcessWave : public Component {
 public:
  void SwitchOn() { _activeObj->SetActive(true); }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _activeObj;
};

/// A row with a dot for each wave of a level.
class ProcessWaveController : public Component {
 public:
  void SpwanItem();
  void ActiveWave(int value);

 private:
  void Bind(Binder& bind) override;

  Template _itemTemplate;
  std::vector<Ref<ItemProcessWave>> _items;
};

}  // namespace roost
