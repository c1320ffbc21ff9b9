#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/render/picture.h"

namespace roost {

class Image;
class Label;

/// A timed offer of an extra branch for a video. When its dial runs out, the level is lost.
class PopupMoveOut : public SingletonPopup<PopupMoveOut> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void Close();
  void WatchToKeepPlaying();

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  Ref<Image> _fill;
  Ref<Label> _timeTxt;
  /// Green, yellow and red.
  std::vector<Picture> _dials;
  float _time = 13;
  float _cd = 13;
};

}  // namespace roost
