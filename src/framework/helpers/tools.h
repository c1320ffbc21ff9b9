#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/layout/template.h"

/// Helpers for things that take time.
namespace roost::Velmar::Tools {

/// Steps that wait and then call back, for any component to `Run`.
Steps Delay(float time, Action callback);

/// Counts evenly from `start` to `end`.
Tween IncreaseValue(float start, float end, float duration, std::function<void(float)> update,
                    std::function<void(float)> complete);

/// Hands over the layout at `path` on a later frame, or nothing when there is none.
void LoadResourceAsyn(std::string path, std::function<void(std::optional<Template>)> callback);

/// Makes every order equally likely.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::swap(list[Random::Range(0, n)], list[n - 1]);
  }
}

}  // namespace roost::Velmar::Tools
