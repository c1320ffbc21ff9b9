#pragma once

#include <string>

namespace roost {

class Ad;

/// Logs the notices that every format of the direct network gives, calling the ad `subject`, and
/// passes its revenue to analytics and attribution under the name `format`.
void ReportDirectAd(Ad& ad, const std::string& subject, const std::string& format);

}  // namespace roost
