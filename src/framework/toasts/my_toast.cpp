/*
 * Shows a text for `_delayTime` seconds, then empties it and runs an ending. The two public ways
 * to show it share `Show` and differ only in that ending.
 */
#include "framework/toasts/my_toast.h"

#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(MyToast);

void MyToast::Bind(Binder& bind) {
  bind.Field("tvMess", _tvMess);
  bind.Field("delayTime", _delayTime);
}

void MyToast::SetPosition() {
  GetNode().anchoredPosition = {};
  GetNode().SetScale(1);
}

void MyToast::ShowMess(const std::string& value) {
  Show(value, [this] { Pool::Despawn(GetNode()); });
}

void MyToast::ShowMessHome(const std::string& value) {
  Show(value, [this] { SetActive(false); });
}

void MyToast::Show(const std::string& value, Action end) {
  _tvMess->SetText(value);
  SetActive(true);
  After(_delayTime, [this, end] {
    // Emptied before `end`, which may give the node back to the pool.
    _tvMess->SetText("");
    end();
  });
}

}  // namespace roost
