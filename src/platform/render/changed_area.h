#pragma once

#include <utility>
#include <vector>

#include "platform/render/draw_list.h"

namespace roost {

/// Where on the canvas one draw list gives other pixels than another, as a few rectangles.
///
/// The lists are matched item by item, in order, allowing for items that appear or go. A pixel
/// that no unmatched item of either list reaches is covered by the same items in the same order in
/// both, and so keeps its colour. Changes are merged where drawing their union costs less than
/// drawing each, so that redrawing covers little more than what changed, in a few regions.
class ChangedArea {
 public:
  /// Between what `before` drew and what `after` will draw, within `canvas`. It stops looking once
  /// the changes cover the share `enough`: `Share` then gives at least that, and the regions may
  /// leave changes out. An item that has only moved, with no corner further than `drift`, is left
  /// as `before` drew it and changes nothing, so slow ambient motion is drawn a step at a time.
  ChangedArea(const DrawList& before, const DrawList& after, const Rect& canvas, float enough = 1,
              float drift = 0);

  /// A few, in canvas units; they may overlap.
  const std::vector<Rect>& Regions() const { return _regions; }
  /// The part of the canvas that they cover, 0 to 1.
  float Share() const { return _share; }
  /// What to draw: `after`, with the items that were left as they were. Valid while `after` is.
  const DrawList& Drawn() const { return _held.empty() ? *_after : _drawn; }

 private:
  void Add(const DrawItem& item);
  void Add(Rect rect);
  /// Keeps `rect` as a region of its own, and `_share`, asked for at every item, up to date.
  void Push(const Rect& rect);

  Rect _canvas;
  std::vector<Rect> _regions;
  float _share = 0;
  const DrawList* _after;
  /// The items of `after` that stay as `before` drew them, by their place in `after`.
  std::vector<std::pair<std::size_t, const DrawItem*>> _held;
  DrawList _drawn;
};

}  // namespace roost
