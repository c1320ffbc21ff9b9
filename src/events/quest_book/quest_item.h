#pragma once

#include <string>

#include "events/quest_book/quest_order.h"
#include "platform/scene/component.h"

namespace roost {

class QuestIcon;
struct Quest;

/// A row of the daily tasks: it shows the task's progress, pays its coins once when claimed, or
/// sends the player off to play.
class QuestItem : public Component {
 public:
  void Initialized(const std::string& key);
  const std::string& Key() const { return _key; }

  bool IsUnlock() const;
  bool IsReceived() const;
  QuestRowState State() const;

  /// Shows the entry afresh, as after the new day's reset.
  void Redisplay();

  void OnClickClaim();
  void OnClickConfirm();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  /// The entry of the list, or null for a key that it lacks.
  const Quest* Entry() const;
  void Display();
  void Refresh(const std::string& key);

  Ref<QuestIcon> _questIcon;
  std::string _key;
};

}  // namespace roost
