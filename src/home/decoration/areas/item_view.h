#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Button;
class Image;
class Label;
class Slider;
struct ChapterData;

/// The card of one area in the area list: locked, in progress or completed.
class ItemView : public Component {
 public:
  /// `id` is the chapter's index.
  void Init(int id) { _id = id; }
  void SetUpComplete();

  Button& View() const { return *_view; }

 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;
  void OnFirstActive() override;

  const ChapterData& Chapter() const;
  /// Holds for every area but the current one, so ask only of those that have been reached.
  bool IsCompletedArea() const;
  void SetUp(bool value, bool current);
  void ShowReachedPicture();
  void OnClickView();
  void ShowHome();

  int _id = 0;
  /// Not locked: the card shows how far the area has been built.
  bool _isReached = false;
  Ref<Image> _topPic;
  Ref<Label> _areaNameTxt;
  Ref<Node> _noti;
  Ref<Node> _lock;
  Ref<Node> _inProgress;
  Ref<Label> _txtInProgress;
  Ref<Slider> _progressBar;
  Ref<Button> _view;
};

}  // namespace roost
