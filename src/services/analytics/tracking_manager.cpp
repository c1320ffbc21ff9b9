/*
 * Turns a tap on a button into a button_click event with the basic parameters and the button's
 * name, raised through TrackEvent.
 */
#include "services/analytics/tracking_manager.h"

#include "platform/core/enum_names.h"
#include "services/analytics/global_event_manager.h"

namespace roost::TrackingManager {

void ButtonClick(std::string_view buttonName) {
  TrackEvent(std::string(EnumName(TrackingEventName::button_click)),
             GlobalEventManager::BasicParameters({{"button_name", buttonName}}));
}

}  // namespace roost::TrackingManager
