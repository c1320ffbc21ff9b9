/*
 * Loads the web addresses once, at first use, and shares them.
 */
#include "data/config/web_config.h"

namespace roost {

WebConfig& WebConfig::Instance() {
  static auto instance = LoadTable<WebConfig>("config/web.json");
  return instance;
}

}  // namespace roost
