#pragma once

#include <string>

#include "framework/singleton.h"
#include "platform/ui/label.h"

namespace roost {

/// The lives bar of the screen, which `Live` keeps up to date.
class LiveBar : public SingletonComponent<LiveBar> {
 public:
  /// While lives are `free`, the infinity sign takes the place of the count.
  void ShowCount(int lives, bool free);
  void ShowTimer(const std::string& text) { _timeLive->SetText(text); }

 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  Ref<Label> _timeLive;
  Ref<Label> _curLive;
  Ref<Node> _infinity;
};

}  // namespace roost
