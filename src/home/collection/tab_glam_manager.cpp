/*
 * Registers the Glam tab for layouts; its behaviour comes from ShelfTab.
 */
#include "home/collection/tab_glam_manager.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TabGlamManager);

}  // namespace roost
