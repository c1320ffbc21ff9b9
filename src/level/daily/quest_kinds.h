#pragma once

#include <string>

#include "platform/core/event.h"

/// The kinds of daily quest.
namespace roost::ModeDailyQuest {

/// A budget that the level counts down; the quest fails when it runs out before the level is won.
class Quest {
 public:
  virtual ~Quest() = default;

  /// Its place among the kinds, as it is saved.
  const int questId;
  /// Its full name, as the key of its tutorial has it.
  const std::string typeName;
  /// The markup that stands before the budget.
  std::string key;
  int startValue = 0;
  /// What is left of the budget.
  int processValue = 0;

  std::string GetQuestProcessDisplay() const;
  /// Sets the budget for the level on screen.
  virtual void Accept() {}
  /// Takes one from the budget.
  void Process();

 protected:
  Quest(int id, const std::string& name, std::string prefix)
      : questId(id), typeName("ModeDailyQuest." + name), key(std::move(prefix)) {}

  /// Whether the budget has stopped counting.
  virtual bool IsSettled() const;
};

/// Has no budget of its own, so it never runs out.
class QuestMoveLimit : public Quest {
 public:
  QuestMoveLimit() : Quest(0, "QuestMoveLimit", "<sprite=14> ") {}
};

/// Seconds, by the size of the first wave.
class QuestTimeLimit : public Quest {
 public:
  QuestTimeLimit() : Quest(1, "QuestTimeLimit", "<sprite=13> 00:") {}

  static int SecondsFor(int branches);
  void Accept() override;
};

/// Ten moves for one kind of bird from the first wave.
class QuestRescue : public Quest {
 public:
  QuestRescue() : Quest(2, "QuestRescue", "") {}

  int birdIndex = 0;
  bool isComplete = false;

  void Accept() override;

 private:
  bool IsSettled() const override { return isComplete; }
};

}  // namespace roost::ModeDailyQuest
