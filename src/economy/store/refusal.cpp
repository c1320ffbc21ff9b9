/*
 * Looks up the key's translated text and shows it as a toast.
 */
#include "economy/store/refusal.h"

#include "data/language/game_language.h"
#include "framework/toasts/noti.h"

namespace roost {

void Refuse(std::string_view key) { Noti::Instance().ShowNoti(GameLanguage::Get(key)); }

}  // namespace roost
