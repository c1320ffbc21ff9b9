/*
 * Shows the player's stocks on three buttons, each as a number or a video icon. A `Counter` per
 * button holds the nodes and the switching, so the public methods just choose a counter and a
 * value. Nothing here watches the stocks: code that changes one must also ask for an update.
 */
#include "level/boosters/booster_manager.h"

#include "data/player/player_data.h"
#include "framework/toasts/my_toast.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(BoosterManager);

// The prefix picks the button's nodes: "hint" binds "hintToast", "hintAdIcon", "hintNumber" and
// "hintNumberValue", so the layout has to follow this pattern.
void BoosterManager::Counter::Bind(Binder& bind, const std::string& prefix) {
  bind.Field(prefix + "Toast", container);
  bind.Field(prefix + "AdIcon", adIcon);
  bind.Field(prefix + "Number", number);
  bind.Field(prefix + "NumberValue", numberValue);
}

void BoosterManager::Counter::Show(int stock) const {
  if (stock == 0) return ShowAdIcon();
  ShowNumber(stock);
}

void BoosterManager::Counter::ShowNumber(int stock) const {
  numberValue->SetText(Format("{0}", stock));
  number->SetActive(true);
  adIcon->SetActive(false);
}

void BoosterManager::Counter::ShowAdIcon() const {
  number->SetActive(false);
  adIcon->SetActive(true);
}

void BoosterManager::Bind(Binder& bind) {
  bind.Field("valueTemplate", _valueTemplate);
  _hint.Bind(bind, "hint");
  _branch.Bind(bind, "branch");
  _undo.Bind(bind, "undo");
}

void BoosterManager::OnCreate() {
  // The override replaces the base version, so the singleton's own creation step has to be called
  // here.
  SingletonComponent::OnCreate();
  OnDisplayNewBooster.Subscribe(this, &BoosterManager::ShowNewBoosterAdded);
}

void BoosterManager::UpdateAllBoostersAmount() {
  UpdateBranchAmount(PlayerData::BranchNumber.Get());
  ShowHintPrice(PlayerData::HintNumber.Get());
  UpdateRedoText(PlayerData::RedoNumber.Get());
}

void BoosterManager::ShowHintNumber() { _hint.ShowNumber(PlayerData::HintNumber.Get()); }

void BoosterManager::ShowBranchNumber() { _branch.ShowNumber(PlayerData::BranchNumber.Get()); }

// Leaves the number on the button alone; for a purchase, `Boosters::Grant` has refreshed it before
// this event is raised.
void BoosterManager::ShowNewBoosterAdded(BoosterType boosterType, int value) {
  const Counter& counter = boosterType == BoosterType::RuleBreaker ? _hint
                           : boosterType == BoosterType::Branch    ? _branch
                                                                   : _undo;
  MyToast& toast = _valueTemplate.Instantiate<MyToast>(*counter.container);
  toast.SetPosition();
  toast.ShowMessHome(Format("+{0}", value));
}

}  // namespace roost
