/*
 * Lays the scroll view's children out as pages and moves the content so that one of them fills the
 * view. `OnFirstActive` computes the page positions first, because the dots and the choice of a
 * page depend on them. Each change of page goes through `ChoosePage`; `LerpToPage` then leaves the
 * movement to `OnFrame`, while `SetPage` jumps at once. `OnFrame` ends a glide with `SetPage` and
 * raises `onPageReached`, which a direct jump does not.
 */
#include "framework/tabs/scroll_snap_rect.h"

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

constexpr float kArrivalDistance = 0.5F;
constexpr float kOldPopupSeconds = 0.2F;

}  // namespace

ROOST_COMPONENT(ScrollSnapRect);

void ScrollSnapRect::Bind(Binder& bind) {
  bind.Field("scrollRect", _scrollRect);
  bind.Field("startingPage", _startingPage);
  bind.Field("decelerationRate", _decelerationRate);
  bind.Field("isCheckPopup", _isCheckPopup);
  bind.Optional("prevButton", _prevButton);
  bind.Optional("nextButton", _nextButton);
  bind.Optional("btnLeft", _btnLeft);
  bind.Optional("btnRigh", _btnRigh);
  bind.Optional("pageSelectionIcons", _pageSelectionIcons);
  bind.Field("unselectedPage", _unselectedPage);
  bind.Field("selectedPage", _selectedPage);
  bind.Optional("popups", _popups);
}

void ScrollSnapRect::OnFirstActive() {
  // Only a purely vertical view is paged downwards; one that scrolls both ways or neither counts
  // as horizontal. This has to be read before the flags are cleared below.
  _horizontal = _scrollRect->horizontal || !_scrollRect->vertical;
  LayOutPages();
  FindDots();
  SetPage(_startingPage);
  ListenToArrow(_nextButton, "NextScreen", 1);
  ListenToArrow(_prevButton, "PreviousScreen", -1);
  if (_isCheckPopup) {
    FollowDrags();
  } else {
    // A drag that nothing snaps would leave the view between two pages.
    _scrollRect->horizontal = _scrollRect->vertical = false;
  }
}

void ScrollSnapRect::LayOutPages() {
  Node& content = _scrollRect->Content();
  const Vec2 view = _scrollRect->GetNode().Size();
  const Vec2 step = _horizontal ? Vec2{std::trunc(view.x), 0} : Vec2{0, -std::trunc(view.y)};
  const auto pages = static_cast<float>(content.ChildCount());
  content.sizeDelta = Vec2{step.x, -step.y} * pages;
  // The row is centred: 3 pages of width 100 lie at -100, 0 and 100, and the content has to stand
  // at 100, 0 and -100 to show them.
  Vec2 position = step * ((1 - pages) / 2);
  for (Node* page : content.Children()) {
    page->anchoredPosition = position;
    _pagePositions.push_back(-position);
    position += step;
  }
}

void ScrollSnapRect::FindDots() {
  if (!_unselectedPage || !_selectedPage) return;
  if (!_pageSelectionIcons || _pageSelectionIcons->ChildCount() != std::ssize(_pagePositions)) {
    return Log::Warning(
        "Different count of pages and selection icons - will not show page selection");
  }
  for (const Node* dot : _pageSelectionIcons->Children()) {
    // A dot without an image keeps its null entry, so that an image's index stays that of its
    // page.
    if (_pageSelectionImages.emplace_back(dot->Get<Image>())) continue;
    Log::Warning(Format("Page selection icon at position {0} is missing Image component",
                        dot->SiblingIndex()));
  }
}

void ScrollSnapRect::ListenToArrow(const Ref<Node>& arrow, const char* handler, int step) {
  Button* button = arrow ? arrow->Get<Button>() : nullptr;
  if (button && !_isCheckPopup) button->onClick.Add(this, handler, [=, this] { Turn(step, true); });
}

void ScrollSnapRect::FollowDrags() {
  _scrollRect->onBeginDrag.Subscribe(this, [this] {
    // A glide still under way would pull the content against the drag.
    _lerp = false;
    _startPosition = _scrollRect->Content().anchoredPosition;
  });
  // Only the dots follow the drag; `_currentPage` stays until it ends, as the page to count from.
  _scrollRect->onDrag.Subscribe(this, [this] { ShowPage(GetNearestPage()); });
  _scrollRect->onEndDrag.Subscribe(this, [this] {
    const Vec2 moved = _scrollRect->Content().anchoredPosition - _startPosition;
    // Going forward moves the content left in a horizontal view but up in a vertical one, hence
    // the opposite signs.
    const float forward = _horizontal ? -moved.x : moved.y;
    // The comparisons count as 0 or 1, so a drag turns one page however long it is: from page 2, a
    // `forward` of 35 gives 2 + 1 - 0 = 3. A drag that ends where it began glides back to the
    // current page.
    LerpToPage(_currentPage + (forward > 0) - (forward < 0));
  });
}

int ScrollSnapRect::GetNearestPage() const {
  const Vec2 position = _scrollRect->Content().anchoredPosition;
  const auto distance = [position](Vec2 page) { return (page - position).SquaredLength(); };
  return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) -
                          _pagePositions.begin());
}

bool ScrollSnapRect::ChoosePage(int page) {
  // Without pages the clamp's upper bound would be -1, below its lower one, which `std::clamp`
  // does not allow. The false result also keeps `_lerp` off, so `OnFrame` does not index an empty
  // list.
  if (_pagePositions.empty()) return false;
  _currentPage = std::clamp(page, 0, static_cast<int>(_pagePositions.size()) - 1);
  _scrollRect->StopMovement();
  return true;
}

void ScrollSnapRect::LerpToPage(int page) { _lerp = ChoosePage(page); }

void ScrollSnapRect::SetPage(int page) {
  if (!ChoosePage(page)) return;
  _lerp = false;
  _scrollRect->Content().anchoredPosition = _pagePositions[_currentPage];
  ShowPage(_currentPage);
}

void ScrollSnapRect::SetPagerSkin() {
  if (_currentPage != 0) LerpToPage(0);
}

void ScrollSnapRect::SetPagerDefault() {
  // `_currentPage` is already the goal during a glide, so one that is heading for the first page
  // is left to finish.
  if (_currentPage != 0) SetPage(0);
}

void ScrollSnapRect::Turn(int step, bool swapPopups) {
  const int oldPage = _currentPage;
  LerpToPage(oldPage + step);
  if (!swapPopups || !_isCheckPopup) return;
  // `_popups` may be shorter than the row of pages; a page beyond its end has no popup to switch.
  if (_currentPage < std::ssize(_popups)) _popups[_currentPage]->SetActive(true);
  if (oldPage >= std::ssize(_popups)) return;
  After(kOldPopupSeconds, [popup = _popups[oldPage]] { popup->SetActive(false); });
}

// The dot is passed in because during a glide it marks the nearest page, while the arrows go by
// `_currentPage`, the goal.
void ScrollSnapRect::ShowPage(int dot) {
  for (int index = 0; index < std::ssize(_pageSelectionImages); ++index) {
    const Ref<Image>& image = _pageSelectionImages[index];
    if (image) image->SetPicture(index == dot ? _selectedPage : _unselectedPage);
  }
  if (_isCheckPopup) return;
  if (_btnLeft) _btnLeft->SetActive(_currentPage > 0);
  if (_btnRigh) _btnRigh->SetActive(_currentPage + 1 < std::ssize(_pagePositions));
}

void ScrollSnapRect::OnFrame() {
  if (!_lerp) return;
  const Vec2 goal = _pagePositions[_currentPage];
  Vec2& position = _scrollRect->Content().anchoredPosition;
  // Each frame covers a share of the way that is left, so the glide slows down: at a rate of 10, a
  // frame of 0.02 seconds covers a fifth. The limit of 1 keeps a long frame from overshooting.
  position = Lerp(position, goal, std::min(_decelerationRate * Time::Delta(), 1.F));
  ShowPage(GetNearestPage());
  if (Distance(position, goal) >= kArrivalDistance) return;
  // This clears `_lerp` before the event is raised, so a subscriber can start a new glide from it.
  SetPage(_currentPage);
  onPageReached(_currentPage);
}

}  // namespace roost
