/*
 * Hands out lines from one pool per template. A line counts as free when its node is inactive, so
 * whoever took it gives it back by deactivating it.
 */
#include "bonus/line_pooling.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/line.h"

namespace roost {

ROOST_COMPONENT(LinePooling);

void LinePooling::Bind(Binder& bind) { bind.Field("lines", _lines); }

void LinePooling::OnCreate() {
  SingletonComponent::OnCreate();
  // One pool per template, so an index that passes the check in `Get` is valid for `_lines` too.
  pools.assign(_lines.size(), {});
}

Line* LinePooling::Get(int index) {
  if (index < 0 || index >= std::ssize(pools)) {
    Log::Warning(Format("there is no line {0} to draw", index));
    return nullptr;
  }
  std::vector<Ref<Line>>& pool = pools[index];
  // References to lines that no longer exist are dropped first, because the loop below
  // dereferences each entry.
  std::erase_if(pool, [](const Ref<Line>& line) { return !line; });
  for (const Ref<Line>& line : pool) {
    if (!line->GetNode().IsActiveSelf()) {
      line->SetActive(true);
      return line.Get();
    }
  }
  Line& made = _lines[index].Instantiate<Line>(GetNode());
  pool.emplace_back(&made);
  return &made;
}

}  // namespace roost
