#pragma once

#include <vector>

#include "events/gifts/weekly_gifts_manager.h"
#include "framework/popups/singleton_popup.h"
#include "platform/layout/template.h"
#include "platform/render/picture.h"

namespace roost {

/// The weekly calendar, one gift a day however late it is taken until the week wraps, and the
/// boxes that open every second day along a ten-day bar.
class PopupWeeklyGifts : public SingletonPopup<PopupWeeklyGifts> {
 public:
  /// True for a moment while a box opens, so that a second tap does nothing.
  bool IsOpeningGift = false;

  void Open();
  void ShowSample() override { Open(); }
  void ClosePopup() { Hide(); }

  WeeklyGiftsManager& Manager() const { return *_weeklyGiftsManager; }

  void ClaimGiftDay(int index);
  static void OpenProcess(int index);
  /// Shows an amount rising with the icon of booster `index`: 0 undo, 1 hint, 2 extra branch.
  void SpwamValueText(int value, int index);
  void SetOpenGift();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<WeeklyGiftsManager> _weeklyGiftsManager;
  std::vector<Picture> _icons;
  Template _numberBoosterObj;
};

}  // namespace roost
