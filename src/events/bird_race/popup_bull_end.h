#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/render/picture.h"

namespace roost {

class EventTime;
class Image;
class Label;
class RatingBullSeye;

/// The end of the bird race: the player's final place, its bag and badge, and the way to the
/// chest.
class PopupBullEnd : public SingletonPopup<PopupBullEnd> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnClickCollect();
  void Close();

 private:
  void Bind(Binder& bind) override;
  void ShowOwnRow();
  Ref<RatingBullSeye> _myEventRating;
  Ref<Node> _profileEndEvent;
  Ref<Node> _iconRankingObj;
  Ref<Image> _bag;
  Ref<Image> _ranking;
  Ref<Label> _describe;
  Ref<Label> _collectText;
  std::vector<Picture> _iconBag;
  std::vector<Picture> _iconRanking;
  Ref<EventTime> _time;
};

}  // namespace roost
