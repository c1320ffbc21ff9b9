#include "framework/helpers/tools.h"

#include "framework/helpers/function_common.h"
#include "framework/helpers/runner.h"

namespace roost::Velmar::Tools {

Steps Delay(float time, Action callback) {
  co_await Seconds(time);
  Call(callback);
}

Tween IncreaseValue(float start, float end, float duration, std::function<void(float)> update,
                    std::function<void(float)> complete) {
  return FunctionCommon::ChangeValueFloat(start, end, duration, std::move(update),
                                          [complete, end] { Call(complete, end); });
}

void LoadResourceAsyn(std::string path, std::function<void(std::optional<Template>)> callback) {
  Runner::Instance().After(0, [layout = Template(std::move(path)), callback] {
    Call(callback, layout.Exists() ? std::optional(layout) : std::nullopt);
  });
}

}  // namespace roost::Velmar::Tools
