/*
 * Runs a steady clock from one reading of the device's clock, and compares it with the date header
 * of a web reply. The verdict and the difference are stored, and later runs load the verdict at
 * first activation instead of asking again. Now chooses its clock by the verdict, UtcNow applies
 * the stored difference, and TimeGoogle relies on a reply from the current run.
 */
#include "data/web_time/time_from_to_google.h"

#include "data/config/web_config.h"
#include "platform/core/clock.h"
#include "platform/layout/binder.h"
#include "platform/outside/http.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

constexpr char kVerdictKey[] = "IsUsingUbiasedTime";
constexpr char kSecondsAheadKey[] = "DefferTimeGoogleVsUnbiasedTime";
constexpr int kNotProbed = 0;
constexpr int kTrusted = 1;
constexpr int kNotTrusted = 2;
constexpr double kToleranceSeconds = 60;

}  // namespace

ROOST_COMPONENT(TimeFromToGoogle);

TimeFromToGoogle::RunningClock::RunningClock(DateTime now)
    : _atRealTimeZero(now.AddSeconds(-Time::RealNow())) {}

DateTime TimeFromToGoogle::RunningClock::Now() const {
  return _atRealTimeZero.AddSeconds(Time::RealNow());
}

void TimeFromToGoogle::OnFirstActive() {
  const int verdict = Prefs::GetInt(kVerdictKey, kNotProbed);
  // Until a verdict arrives, isUsingUnbiasedTime keeps its initial true.
  if (verdict == kNotProbed) return NetTime();
  isUsingUnbiasedTime = verdict == kTrusted;
}

void TimeFromToGoogle::NetTime() {
  const std::string& server = WebConfig::Instance().timeServer;
  if (server.empty()) return;
  Http::Get(server, Owned([this](const HttpResponse& response) {
              const auto header = response.headers.find("date");
              // A reply without a readable date stores nothing either, so the probe is repeated on
              // the next run.
              if (header == response.headers.end()) return;
              if (const auto webTime = DateTime::ParseHttp(header->second)) Judge(*webTime);
            }));
}

void TimeFromToGoogle::Judge(DateTime webTime) {
  _web.emplace(webTime);
  isUsingUnbiasedTime = isUsingUbbiasedTime(webTime, _steady.Now().ToUniversalTime());
  // Measured from the unconverted steady time, unlike the check above, because UtcNow subtracts it
  // from that same unconverted time.
  Prefs::SetFloat(kSecondsAheadKey, static_cast<float>((_steady.Now() - webTime).TotalSeconds()));
  Prefs::SetInt(kVerdictKey, isUsingUnbiasedTime ? kTrusted : kNotTrusted);
}

DateTime TimeFromToGoogle::Now() const {
  return isUsingUnbiasedTime ? _steady.Now() : DateTime::Now();
}

DateTime TimeFromToGoogle::UtcNow() const {
  const float ahead = Prefs::GetFloat(kSecondsAheadKey);
  // With no difference to subtract, the steady time is converted to UTC instead.
  return ahead == 0 ? _steady.Now().ToUniversalTime() : _steady.Now().AddSeconds(-ahead);
}

DateTime TimeFromToGoogle::TimeGoogle() const { return _web ? _web->Now() : DateTime::UtcNow(); }

bool TimeFromToGoogle::isUsingUbbiasedTime(DateTime webTime, DateTime steadyTime) {
  // The sign does not matter and the limit is included: 60 seconds either way passes, 61 does not.
  return std::abs((steadyTime - webTime).TotalSeconds()) <= kToleranceSeconds;
}

}  // namespace roost
