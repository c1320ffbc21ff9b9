/*
 * Applies the component macro to a class with an empty body.
 */
#include "services/ads/native/show_app_open_add.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ShowAppOpenAdd);

}  // namespace roost
