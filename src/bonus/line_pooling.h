#pragma once

#include <vector>

#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class Line;

/// Keeps the lines that join matched tiles, so that each match reuses one that has been put away.
class LinePooling : public SingletonComponent<LinePooling> {
 public:
  /// An inactive copy of template `index`, activated; a new one when every copy is in use. Null
  /// when there is no such template.
  Line* Get(int index);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  std::vector<Template> _lines;
  std::vector<std::vector<Ref<Line>>> pools;
};

}  // namespace roost
