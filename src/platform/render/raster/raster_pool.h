#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/artwork.h"

namespace roost {

/// A bitmap made ready for a texture: trimmed to its ink, and framed with a copy of its outermost
/// pixels so that filtering never reaches a neighbour. `bitmap.area` leaves the frame out.
struct Raster {
  static constexpr int kFrame = 1;

  Bitmap bitmap;
  bool opaque = false;
};

/// The threads that turn artwork into pixels while frames go on.
class RasterPool {
 public:
  RasterPool();
  ~RasterPool();

  /// The future carries whatever the artwork throws. A `kept` part, in the artwork's units, leaves
  /// out the pixels beyond it; an empty one keeps them all.
  std::future<Raster> Request(const Artwork& art, float density, bool grey, Rect kept = {});

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::packaged_task<Raster()>> _jobs;
  bool _closing = false;
  std::vector<std::thread> _workers;
};

}  // namespace roost
