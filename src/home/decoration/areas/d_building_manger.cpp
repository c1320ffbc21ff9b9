/*
 * Binds the image whose picture `SetBG` replaces for the area view.
 */
#include "home/decoration/areas/d_building_manger.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(DBuildingManger);

void DBuildingManger::Bind(Binder& bind) { bind.Field("image", _image); }

}  // namespace roost
