#pragma once

#include <optional>

#include "events/achievements/achiviement.h"
#include "platform/animation/ease.h"
#include "platform/scene/component.h"

namespace roost {

class QuestIcon;

/// The achievement that is nearest its target, on the home screen: tapping it opens the quest book
/// there. The banner in play is built on it.
class NearestQuest : public Component {
 public:
  /// Shows that achievement, or only scales in again without one.
  void Init(const Achiviement* entry);
  virtual void Reset();
  void SetScale(float x, float y, float delay);
  void UpdateAchievement();
  /// The entry shown, if any.
  const std::optional<Achiviement>& Entry() const { return achiviement; }

  Ease GetEase() const { return _ease; }
  float Duration() const { return _duration; }
  float Delay() const { return _delay; }

 protected:
  void Bind(Binder& bind) override;
  void OnDeactivate() override;

  Ref<QuestIcon> _questIcon;
  Ref<Node> _bgTrans;
  std::optional<Achiviement> achiviement;
  Ease _ease = Ease::OutBack;
  float _duration = 0.3F;
  float _delay = 0;
};

}  // namespace roost
