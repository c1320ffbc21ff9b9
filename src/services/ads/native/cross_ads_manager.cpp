/*
 * Applies the component macro to a class that adds nothing to `Component`.
 */
#include "services/ads/native/cross_ads_manager.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(CrossAdsManager);

}  // namespace roost
