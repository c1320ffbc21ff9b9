/*
 * Gives each community page with an address a button that opens it in the browser, and pays coins
 * when that page's reward is due. One table drives the binding, the first display and the visits:
 * a single index picks both the page in the table and its row of nodes. Closing leads back to the
 * settings.
 */
#include "data/settings/popup_join_community.h"

#include <algorithm>

#include "data/config/web_config.h"
#include "data/player/player_data.h"
#include "data/settings/popup_setting.h"
#include "economy/balances/currency_controller.h"
#include "platform/layout/binder.h"
#include "platform/outside/browser.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr int kReward = 100;

// The address is a pointer to a member, so the table can be a constant while the text is read from
// the config at each call.
struct Page {
  std::string WebConfig::* address;
  RewardDueFlag isDue;
  /// The name of its handler, which is also its button's id.
  const char* button;
  const char* badge;

  const std::string& Address() const { return WebConfig::Instance().*address; }
};

// The position here is also the index into `_rows`, which has three places, so a fourth page needs
// a fourth row.
constexpr std::array kPages{
    Page{&WebConfig::FacebookURL, PlayerData::IsComunityFacebook, "ButtonFaceBook", "notiFb"},
    Page{&WebConfig::DiscordURL, PlayerData::IsComunityDiscord, "ButtonDiscord", "notiDis"},
    Page{&WebConfig::InstagramURL, PlayerData::IsComunityInstagram, "ButtonInstagram", "notiIns"},
};

}  // namespace

ROOST_COMPONENT(PopupJoinCommunity);

bool PopupJoinCommunity::HasAnyPage() {
  return std::ranges::any_of(kPages, [](const Page& page) { return !page.Address().empty(); });
}

void PopupJoinCommunity::Bind(Binder& bind) {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    bind.Field(kPages[i].button, _rows[i].button);
    bind.Field(kPages[i].badge, _rows[i].badge);
    // The index is captured by value, since the handler runs after the loop has ended.
    bind.Handler(kPages[i].button, [this, i] { Visit(i); });
  }
  bind.Handler("CloseToSetting", &PopupJoinCommunity::CloseToSetting);
}

void PopupJoinCommunity::OnCreate() {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    _rows[i].button->SetActive(!kPages[i].Address().empty());
    _rows[i].badge->SetActive(kPages[i].isDue.Get());
  }
}

void PopupJoinCommunity::ShowSample() {
  for (const Row& row : _rows) row.button->SetActive(true);
  Show();
}

void PopupJoinCommunity::CloseToSetting() {
  Close([] { PopupSetting::Instance().Show(); });
}

void PopupJoinCommunity::Visit(std::size_t index) {
  const Page& page = kPages[index];
  Browser::Open(page.Address());
  if (page.isDue.Get()) {
    // Earning sends the analytics event, so its values go first.
    GlobalEventManager::Instance().UpdateCoinParams(kReward, CoinLocation::JoinCommunity);
    CurrencyController::EarnCoin(kReward);
  }
  page.isDue.Set(true);
  _rows[index].badge->SetActive(false);
}

}  // namespace roost
