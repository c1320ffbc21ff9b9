/*
 * Shows the shard token balance against a maximum, as a bar and a count, and trades a full bar for
 * a crown. Open draws the present balance and scales the container in, UpdateSliderValue animates
 * the latest step, and AddCrown makes the trade. Each reads the balance from the player data, so
 * tokens must be added there before UpdateSliderValue is called.
 */
#include "home/collection/crown_progress.h"

#include "data/player/player_data.h"
#include "economy/balances/crown_controller.h"
#include "economy/balances/token_controller.h"
#include "framework/helpers/function_common.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

constexpr float kOpenTime = 0.75F;
constexpr float kOpenDelay = 0.25F;
constexpr float kFillTime = 0.5F;
constexpr float kCountTime = 1;

}  // namespace

ROOST_COMPONENT(CrownProgress);

void CrownProgress::Bind(Binder& bind) {
  bind.Field("tokenStep", _tokenStep);
  bind.Field("maxToken", _maxToken);
  bind.Field("container", _container);
  bind.Field("bar", _bar);
  bind.Field("label", _label);
}

bool CrownProgress::IsFull() const { return PlayerData::ShardToken.Get() >= _maxToken; }

void CrownProgress::ShowCount(int tokens) { _label->SetText(Format("{0}/{1}", tokens, _maxToken)); }

void CrownProgress::Open(bool duplicate, const std::function<void()>& earned) {
  const int tokens = PlayerData::ShardToken.Get();
  ShowCount(tokens);
  _bar->SetValue(static_cast<float>(tokens) / static_cast<float>(_maxToken));
  _container->SetScale(0);
  // The container is activated when the delay ends, with its scale already 0, so it does not flash
  // at full size.
  Tweens::Scale(_container, 1, kOpenTime)
      .SetEase(Ease::OutBounce)
      .SetDelay(kOpenDelay)
      .OnStart([container = _container] { container->SetActive(true); });
  // Runs at once, without waiting for the opening tween.
  if (duplicate && earned) earned();
}

void CrownProgress::UpdateSliderValue() {
  const int tokens = PlayerData::ShardToken.Get();
  // The balance already holds the new tokens, so the count starts one step back: with a step of 10
  // and 40 tokens now, from 30. A bar that was full before the step has nothing to animate.
  const int before = tokens - _tokenStep;
  if (before >= _maxToken) return;
  _tween.Kill();
  _tween = Tweens::Value(_bar->Value(), static_cast<float>(tokens) / static_cast<float>(_maxToken),
                         kFillTime, Owned([this](float value) { _bar->SetValue(value); }))
               .SetEase(Ease::OutCubic)
               .OnComplete(Owned([this, before, tokens] {
                 // The count starts once the bar has filled.
                 FunctionCommon::ChangeValueInt(before, tokens, kCountTime, 0,
                                                Owned([this](int count) { ShowCount(count); }));
               }));
}

void CrownProgress::AddCrown() {
  if (!IsFull()) return;
  // Spends the maximum and not the whole balance, so 55 tokens against a maximum of 50 leave 5.
  TokenController::SpendToken(_maxToken);
  CrownController::EarnCrown(1);
}

}  // namespace roost
