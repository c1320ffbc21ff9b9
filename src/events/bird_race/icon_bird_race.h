#pragma once

#include <vector>

#include "events/icons/icon_event_base.h"
#include "platform/core/color.h"
#include "platform/render/picture.h"

namespace roost {

class Image;

/// The bird race's home icon. Its badge shows what the next race win scores, in the colour of
/// how the race stands, and arriving scores hop onto it.
class IconBirdRace : public IconEventBase {
 public:
  void Init(int value) override;
  bool IsOpen() const override;
  void OnClick() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  /// The end of the race as it stands.
  std::optional<DateTime> CountdownEnd() const override;
  void DisplayNoti();

  Template _rewardTemplate;
  Ref<Label> _streakText;
  Ref<Node> _notiObj;
  Ref<Node> _notiStartObj;
  std::vector<Picture> _notilst;
  Ref<Image> _notiImg;
  Color _redColor;
  Color _greenColor;
  Color _blueColor;
};

}  // namespace roost
