/*
 * In debug mode, shows a panel and rewrites its text twice a second with figures read at that
 * moment. `OnFirstActive` decides once whether to start `Display`, which then repeats without an
 * end of its own.
 */
#include "framework/utilities/stats_record.h"

#include "data/config/app_config.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/render/window.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kRefreshSeconds = 0.5;
constexpr std::size_t kMegabyte = 1 << 20;

std::string Report() {
  const RenderCounters counters = Window::Counters();
  // The rate comes from the latest frame alone, not from an average: a frame of 0.02 seconds reads
  // as 50.
  std::string text = Format("FPS: {0}     ", RoundHalfEven(1 / Time::RealDelta(), 1)) +
                     Format("Batches: {0}    ", counters.batches) +
                     Format("Triangles: {0}     ", counters.triangles);
  // A reading of zero leaves the memory figure out of the text.
  if (const std::size_t memory = ResidentMemory(); memory > 0) {
    text += Format("Used Memory: {0} MB        \n", memory / kMegabyte);
  }
  return text;
}

}  // namespace

ROOST_COMPONENT(StatsRecord);

void StatsRecord::Bind(Binder& bind) {
  bind.Field("statsText", _statsText);
  bind.Field("main", _main);
}

void StatsRecord::OnFirstActive() {
  if (!AppConfig::Instance().IsDebug) return;
  GetNode().KeepAcrossScreens();
  _main->SetActive(true);
  Run(Display());
}

Steps StatsRecord::Display() {
  for (;;) {
    _statsText->SetText(Report());
    co_await Seconds(kRefreshSeconds);
  }
}

}  // namespace roost
