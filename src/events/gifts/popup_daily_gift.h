#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/audio/sound_clip.h"
#include "platform/layout/template.h"
#include "platform/render/picture.h"

namespace roost {

class AnimGiftController;
class Image;
class Label;

/// Three gift boxes a day: the first one tapped opens for free and shows what all three hold; each
/// of the others then opens for a video. What a box holds is paid in the frame of the tap, and its
/// animation follows.
class PopupDailyGift : public SingletonPopup<PopupDailyGift> {
 public:
  void Open();
  void ShowSample() override { Open(); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void OpenGift(int index);
  void OnClickFree(int index);
  void OnClickClose();

  Steps Reveal();
  /// Credits box `index` now, and returns what shows it.
  Action Pay(int index);
  void SetUpIcons();
  void ShowContent(int index, bool slide);
  void RefreshVideoButtons();
  void OpenBox(int index);

  std::vector<Ref<Node>> _GiftsTrans;
  std::vector<Ref<Node>> _buttons2;
  std::vector<Ref<AnimGiftController>> _animGifts;
  std::vector<Ref<Node>> _valueGiftTrans;
  std::vector<Ref<Image>> _images;
  std::vector<Ref<Label>> _amounts;
  std::vector<Picture> _icons;
  float _endPos = 0;
  float _delayTimeShowGift = 0.2F;
  float _duration = 0.4F;
  Template _spawnObj;
  SoundClip _openGift;
  SoundClip _collectItemSfx;
  int _index = 0;
  /// Shows the free box's content, which is paid already; empty once it has shown.
  Action _unshownPay;
};

}  // namespace roost
