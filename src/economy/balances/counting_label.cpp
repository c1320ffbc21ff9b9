/*
 * Runs at most one count at a time on a balance label, killing the old one before each new one,
 * and finishes on the balance read afresh from storage.
 */
#include "economy/balances/counting_label.h"

#include <algorithm>

#include "framework/helpers/function_common.h"

namespace roost {
namespace {

constexpr float kCountTime = 1;

}  // namespace

void CountingLabel::Refresh() {
  _count.Kill();
  Show(_stored());
}

Tween CountingLabel::CountFrom(int from) {
  // Going on from `_shown` avoids a jump: earn 10 at 100, then 5 more while 104 shows, and it
  // counts from 104 to 115.
  return Count(_count.IsActive() ? _shown : from, _stored());
}

Tween CountingLabel::Count(int from, int to) {
  _count.Kill();
  _count =
      FunctionCommon::ChangeValueInt(from, to, kCountTime, 0, [this](int value) { Show(value); })
          .SetOwner(label)
          .OnComplete([this] { Show(_stored()); });
  return _count;
}

void CountingLabel::Show(int value) {
  _shown = std::max(value, 0);
  label->SetText(std::to_string(_shown));
}

}  // namespace roost
