/*
 * Binds a survey button's three texts from the layout; PopupSurveyPlayer reads them on a tap.
 */
#include "services/survey/button_data.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ButtonData);

void ButtonData::Bind(Binder& bind) {
  bind.Field("question", question);
  bind.Field("answer", answer);
  bind.Field("trackingValue", trackingValue);
}

}  // namespace roost
