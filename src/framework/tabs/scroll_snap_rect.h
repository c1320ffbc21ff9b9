#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class ScrollView;

/// Makes pages of the children of the `ScrollView` beside it, with dots and arrows. With
/// `isCheckPopup` the player swipes between them; without, the arrows turn them.
class ScrollSnapRect : public Component {
 public:
  /// Raised when a glide has reached its page.
  Event<int> onPageReached;

  int CurrentPage() const { return _currentPage; }
  int GetNearestPage() const;

  /// Glides or jumps to the page, or to the nearest one that exists.
  void LerpToPage(int page);
  void SetPage(int page);
  /// With `swapPopups` and `isCheckPopup`, the new page's entry of `popups` replaces the old one's.
  void NextScreen(bool swapPopups) { Turn(1, swapPopups); }
  void PreviousScreen(bool swapPopups) { Turn(-1, swapPopups); }

  /// Glides or jumps back to the first page.
  void SetPagerSkin();
  void SetPagerDefault();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void OnFrame() override;

  void LayOutPages();
  void FindDots();
  void ListenToArrow(const Ref<Node>& arrow, const char* handler, int step);
  void FollowDrags();
  bool ChoosePage(int page);
  void Turn(int step, bool swapPopups);
  void ShowPage(int dot);

  Ref<ScrollView> _scrollRect;
  int _startingPage = 0;
  float _decelerationRate = 10;
  bool _isCheckPopup = false;
  Ref<Node> _prevButton;
  Ref<Node> _nextButton;
  Ref<Node> _btnLeft;
  Ref<Node> _btnRigh;
  Ref<Node> _pageSelectionIcons;
  Picture _unselectedPage;
  Picture _selectedPage;
  std::vector<Ref<Node>> _popups;

  bool _horizontal = true;
  std::vector<Vec2> _pagePositions;
  std::vector<Ref<Image>> _pageSelectionImages;
  int _currentPage = 0;
  bool _lerp = false;
  Vec2 _startPosition;
};

}  // namespace roost
