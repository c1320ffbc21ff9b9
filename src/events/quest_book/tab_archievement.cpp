/*
 * Builds one row for each achievement that is not hidden and keeps the rows sorted, with a dot on
 * the tab button while something can be claimed. After creation two events drive it: one refreshes
 * the dot, the other sorts again. GetAchievementItem starts the Focus steps, which scroll to a row
 * and pulse it.
 */
#include "events/quest_book/tab_archievement.h"

#include "events/achievements/achiviement_manager.h"
#include "events/quest_book/achievement_item.h"
#include "events/quest_book/quest_rows.h"
#include "framework/action_event.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

constexpr float kScrollDelay = 1.2F;
constexpr float kScrollSeconds = 0.5F;
constexpr float kPulseDelay = 0.3F;
constexpr float kPulseSeconds = 0.3F;
constexpr float kPulseScale = 1.1F;
constexpr float kPulseEnds = 1.8F;

}  // namespace

ROOST_COMPONENT(TabArchievement);

void TabArchievement::Bind(Binder& bind) {
  bind.Field("scrollRect", _scrollRect);
  bind.Field("row", _row);
}

void TabArchievement::OnCreate() {
  for (const auto& [name, entry] : AchiviementManager::userDataAchiviement.Achievements) {
    if (entry.IsHidden()) continue;
    AchievementItem& item = _row.Instantiate<AchievementItem>(_scrollRect->Content());
    item.Initialized(name);
    achiviements.emplace_back(item);
  }
  SortUpAscending();
  RefreshNoti();
  ActionEvent::OnNotiQuest.Subscribe(this, &TabArchievement::RefreshNoti);
  ActionEvent::OnUpdateOderAchievement.Subscribe(this, &TabArchievement::SortUpAscending);
}

void TabArchievement::OnClickSelecTab() {
  TabButtonBase::OnClickSelecTab();
  _scrollRect->ScrollToTop();
}

void TabArchievement::RefreshNoti() { OnActiveNoti(AchiviementManager::CompleteAchievement()); }

void TabArchievement::SortUpAscending() { PlaceInOrder(achiviements); }

std::vector<Ref<Node>> TabArchievement::Rows() const { return NodesOf(achiviements); }

// Rows are matched by name. Without a match, as for an achievement that was hidden when the rows
// were built, a focus already running is left alone.
void TabArchievement::GetAchievementItem(const Achiviement& entry) {
  for (const Ref<AchievementItem>& item : achiviements) {
    if (item->Key() != entry.Name) continue;
    _focus.Stop();
    _focus = Run(Focus(Ref<Node>(item->GetNode())));
    return;
  }
}

// The row comes by value, so the steps hold their own reference across the waits. Vertical
// scrolling is locked for the first 1.7 seconds (1.2 + 0.5), so that a drag cannot work against
// the scroll.
Steps TabArchievement::Focus(Ref<Node> row) {
  _scrollRect->vertical = false;
  co_await Seconds(kScrollDelay);
  _scrollRect->ScrollTo(*row);
  co_await Seconds(kScrollSeconds);
  _scrollRect->vertical = true;
  _tween.Kill();
  _tween = Tweens::Scale(row, kPulseScale, kPulseSeconds)
               .SetEase(Ease::Linear)
               .SetDelay(kPulseDelay)
               .SetLoops(-1, LoopType::Yoyo);
  co_await Seconds(kPulseEnds);
  _tween.Kill();
  // The pulse loops without end and can be cut at any size between 1 and 1.1, so a last tween
  // brings the row back to 1.
  Tweens::Scale(row, 1, kPulseSeconds);
}

}  // namespace roost
