/*
 * Registers an empty component, so that a layout can hold it.
 */
#include "services/notifications/noti_mobile_ios.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(NotiMobileIOS);

}  // namespace roost
