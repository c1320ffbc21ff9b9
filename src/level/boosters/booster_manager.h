#pragma once

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class Label;

/// Shows the stocks on the level's three booster buttons, and a "+N" when boosters arrive.
class BoosterManager : public SingletonComponent<BoosterManager> {
 public:
  /// Raised by whoever grants boosters inside a level.
  static inline Event<BoosterType, int> OnDisplayNewBooster;

  void UpdateAllBoostersAmount();

  /// Each shows the stock that it is given, or the video icon for none.
  void ShowHintPrice(int hintNumber) { _hint.Show(hintNumber); }
  void UpdateBranchAmount(int branchNumber) { _branch.Show(branchNumber); }
  void UpdateRedoText(int redoTime) { _undo.Show(redoTime); }

  /// Each shows the player's stock as a number, even when it is 0.
  void ShowHintNumber();
  void ShowBranchNumber();

  void ShowHintAdIcon() { _hint.ShowAdIcon(); }
  void ShowBranchAdIcon() { _branch.ShowAdIcon(); }

  void ShowNewBoosterAdded(BoosterType boosterType, int value);

 private:
  /// The corner of one button.
  struct Counter {
    void Bind(Binder& bind, const std::string& prefix);
    void Show(int stock) const;
    void ShowNumber(int stock) const;
    void ShowAdIcon() const;

    /// Where a "+N" rises.
    Ref<Node> container;
    Ref<Node> adIcon;
    Ref<Node> number;
    Ref<Label> numberValue;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { UpdateAllBoostersAmount(); }

  Template _valueTemplate;
  Counter _hint;
  Counter _branch;
  Counter _undo;
};

}  // namespace roost
