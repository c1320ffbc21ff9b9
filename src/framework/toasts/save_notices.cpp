#include "framework/toasts/save_notices.h"

#include "data/language/game_language.h"
#include "framework/toasts/noti.h"
#include "platform/core/clock.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

constexpr double kRemindSeconds = 60;
/// Long enough to read two lines.
constexpr float kShownSeconds = 4;

const char* TextOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::Damaged:
      return "txt_save_damaged";
    case SaveNotice::NoRoom:
      return "txt_save_no_room";
    case SaveNotice::Failing:
      return "txt_save_failing";
    case SaveNotice::Saving:
      return "txt_save_again";
  }
  return "txt_save_failing";
}

}  // namespace

ROOST_COMPONENT(SaveNotices);

void SaveNotices::OnFrame() {
  for (const SaveNotice notice : Prefs::TakeNotices()) Note(notice);
  if (_trouble && Time::RealNow() >= _nextReminder) Note(*_trouble);

  Noti* toast = Noti::Find();
  if (_waiting.empty() || !toast || toast->IsNotiShowing()) return;
  toast->ShowNoti(GameLanguage::Get(TextOf(_waiting.front())), kShownSeconds);
  _waiting.pop_front();
}

void SaveNotices::Note(SaveNotice notice) {
  if (notice != SaveNotice::Damaged) {
    // Only the latest word on whether saving works is worth showing, and "saving again" only to a
    // player who was told that it did not.
    const auto untold = std::erase_if(_waiting, [](SaveNotice waiting) {
      return waiting == SaveNotice::NoRoom || waiting == SaveNotice::Failing;
    });
    const bool wasTold = _trouble && untold == 0;
    _trouble = notice == SaveNotice::Saving ? std::nullopt : std::optional(notice);
    _nextReminder = Time::RealNow() + kRemindSeconds;
    if (notice == SaveNotice::Saving && !wasTold) return;
  }
  _waiting.push_back(notice);
}

}  // namespace roost
