#pragma once

#include "framework/singleton.h"
#include "platform/ui/image.h"

namespace roost {

/// Holds the background of the area view, which the building shown there chooses.
class DBuildingManger : public SingletonComponent<DBuildingManger> {
 public:
  void SetBG(Picture picture) { _image->SetPicture(picture); }

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _image;
};

}  // namespace roost
