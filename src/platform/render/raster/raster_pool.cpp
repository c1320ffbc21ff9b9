/*
 * Draws artwork on a few worker threads, then trims, frames and optionally greys the pixels before
 * they reach the caller's future. `Request` queues a task under the mutex and wakes a worker;
 * `Work` takes tasks in order of arrival and runs them unlocked, so several can be drawn at once.
 * The destructor sets `_closing` and joins the workers: running tasks finish, while queued ones
 * are dropped and their futures report a broken promise.
 */
#include "platform/render/raster/raster_pool.h"

#include <malloc.h>

#include <cmath>
#include <span>

namespace roost {
namespace {

constexpr unsigned kMaxWorkers = 4;
constexpr int kOwnMappingBytes = 128 << 10;
/// Antialiasing may leave a seam between two opaque shapes a little short of opaque.
constexpr std::uint32_t kOpaqueEnough = 0xFA000000;

// The weights add up to 256, so white stays 0xFF after the shift. Colours are premultiplied, and a
// weighted mean of them cannot exceed the alpha that is kept.
std::uint32_t Grey(std::uint32_t pixel) {
  const std::uint32_t light =
      ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
  return (pixel & 0xFF000000) | light * 0x010101;
}

/// Columns and rows, each from the first to one past the last.
struct PixelBox {
  int left, top, right, bottom;
};

/// The pixels of `source` that `kept` covers, in whole pixels: all of them for an empty `kept`.
PixelBox PixelsOf(const Bitmap& source, const Rect& kept) {
  if (kept.IsEmpty() || source.width == 0 || source.height == 0) {
    return {0, 0, source.width, source.height};
  }
  const Vec2 pixel{source.area.Width() / source.width, source.area.Height() / source.height};
  const auto column = [&](float x) { return (x - source.area.min.x) / pixel.x; };
  // Rows count down from the top edge while y counts up, so `kept.max.y` gives the first row.
  const auto line = [&](float y) { return (source.area.max.y - y) / pixel.y; };
  const int left = std::clamp(static_cast<int>(std::floor(column(kept.min.x))), 0, source.width);
  const int right = std::clamp(static_cast<int>(std::ceil(column(kept.max.x))), left, source.width);
  const int top = std::clamp(static_cast<int>(std::floor(line(kept.max.y))), 0, source.height);
  const int bottom = std::clamp(static_cast<int>(std::ceil(line(kept.min.y))), top, source.height);
  return {left, top, right, bottom};
}

Raster Prepare(const Bitmap& source, bool grey, const Rect& kept) {
  const auto row = [&](int y) { return source.pixels.data() + std::ptrdiff_t{y} * source.width; };
  const PixelBox within = PixelsOf(source, kept);
  int left = source.width, right = 0, top = source.height, bottom = 0;
  for (int y = within.top; y < within.bottom; ++y) {
    const std::uint32_t* pixels = row(y);
    int first = within.left, last = within.right;
    while (first < last && pixels[first] == 0) ++first;
    while (first < last && pixels[last - 1] == 0) --last;
    if (first == last) continue;
    // The bounds take in one pixel beyond the ink: ink in columns 5 to 9 gives `last` 10 and a
    // range from 4 up to, but without, 11. The clamps below take it back where `within` ends
    // sooner.
    left = std::min(left, first - 1);
    right = std::max(right, last + 1);
    top = std::min(top, y - 1);
    bottom = y + 2;
  }
  // A row with ink makes `right` at least 2, so 0 means that there was none.
  if (right == 0) return {};
  left = std::max(left, within.left);
  top = std::max(top, within.top);
  right = std::min(right, within.right);
  bottom = std::min(bottom, within.bottom);

  Raster raster;
  Bitmap& bitmap = raster.bitmap;
  bitmap.width = right - left + 2 * Raster::kFrame;
  bitmap.height = bottom - top + 2 * Raster::kFrame;
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = top - Raster::kFrame; y < bottom + Raster::kFrame; ++y) {
    // Clamping repeats the first and last rows for the frame, and the pushes around the row repeat
    // its end pixels, corners included.
    const std::uint32_t* pixels = row(std::clamp(y, top, bottom - 1));
    bitmap.pixels.push_back(pixels[left]);
    bitmap.pixels.insert(bitmap.pixels.end(), pixels + left, pixels + right);
    bitmap.pixels.push_back(pixels[right - 1]);
  }
  if (grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Grey);
  // Alpha is the top byte, so comparing whole pixels tests it alone, whatever the colour.
  raster.opaque = std::ranges::all_of(bitmap.pixels, [](auto it) { return it >= kOpaqueEnough; });

  const Vec2 pixel{source.area.Width() / source.width, source.area.Height() / source.height};
  // Rows cut from the bottom raise `min.y`. With 20 rows over 10 units and rows 4 up to 14 kept,
  // the lower edge rises by 3 units and the upper one drops by 2.
  bitmap.area = {source.area.min + Vec2(left, source.height - bottom) * pixel,
                 source.area.max - Vec2(source.width - right, top) * pixel};
  return raster;
}

}  // namespace

RasterPool::RasterPool() {
  // Left to itself, the allocator raises this threshold after the first large bitmap, and every
  // worker then keeps the memory of the largest ones for good.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // The library may report 0 when it cannot tell, which still gives one worker.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxWorkers);
  for (unsigned i = 0; i < count; ++i) _workers.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  {
    // Without the lock, a worker could test the flag, miss the change and the notification, and
    // sleep for good.
    const std::lock_guard lock(_mutex);
    _closing = true;
  }
  _changed.notify_all();
  for (std::thread& worker : _workers) worker.join();
}

std::future<Raster> RasterPool::Request(const Artwork& art, float density, bool grey, Rect kept) {
  const std::lock_guard lock(_mutex);
  // The job holds `art` by reference, so the artwork must outlive it.
  _jobs.emplace_back(
      [&art, density, grey, kept] { return Prepare(art.Rasterise(density), grey, kept); });
  _changed.notify_one();
  // The lock is still held, so no worker can have taken the job and `back()` is the one just
  // added.
  return _jobs.back().get_future();
}

void RasterPool::Work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
    if (_closing) return;
    std::packaged_task<Raster()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace roost
