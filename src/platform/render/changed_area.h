#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace roost {

/// Where on the canvas one draw list gives other pixels than another, as a few rectangles.
///
/// The lists are matched item by item, in order, allowing for items that appear or go. A pixel
/// that no unmatched item of either list reaches is covered by the same items in the same order in
/// both, and so keeps its colour. Nearby changes are merged, so that redrawing costs a few passes.
class ChangedArea {
 public:
  /// Between what `before` drew and what `after` will draw, within `canvas`. It stops looking once
  /// the changes cover the share `enough`: `Share` then gives at least that, and the regions may
  /// leave changes out.
  ChangedArea(const DrawList& before, const DrawList& after, const Rect& canvas, float enough = 1);

  /// At most a handful, in canvas units; they may overlap.
  const std::vector<Rect>& Regions() const { return _regions; }
  /// The part of the canvas that they cover, 0 to 1.
  float Share() const;

 private:
  void Add(const DrawItem& item);
  void Add(Rect rect);

  Rect _canvas;
  std::vector<Rect> _regions;
};

}  // namespace roost
