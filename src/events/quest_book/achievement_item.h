#pragma once

#include <string>

#include "events/quest_book/quest_order.h"
#include "platform/scene/component.h"

namespace roost {

class QuestIcon;
struct Achiviement;

/// A row of the achievements: each claim pays a tier's coins and raises the target, until the last
/// tier leaves it claimed for good.
class AchievementItem : public Component {
 public:
  void Initialized(const std::string& key);
  const std::string& Key() const { return _key; }

  bool IsUnlock() const;
  bool IsReceived() const;
  QuestRowState State() const;

  void OnClickClaim();
  void OnClickConfirm();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  /// The player's entry, or null for a name that the record lacks.
  const Achiviement* Entry() const;
  void Display(bool withClaimedLook);
  void Refresh(const std::string& name);
  void ShowFinished();

  Ref<QuestIcon> _questIcon;
  std::string _key;
};

}  // namespace roost
