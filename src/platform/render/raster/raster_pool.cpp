#include "platform/render/raster/raster_pool.h"

#include <malloc.h>

#include <span>

namespace roost {
namespace {

constexpr unsigned kMaxWorkers = 4;
constexpr int kOwnMappingBytes = 128 << 10;
/// Antialiasing may leave a seam between two opaque shapes a little short of opaque.
constexpr std::uint32_t kOpaqueEnough = 0xFA000000;

std::uint32_t Grey(std::uint32_t pixel) {
  const std::uint32_t light =
      ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
  return (pixel & 0xFF000000) | light * 0x010101;
}

Raster Prepare(const Bitmap& source, bool grey) {
  const auto row = [&](int y) { return source.pixels.data() + std::ptrdiff_t{y} * source.width; };
  int left = source.width, right = 0, top = source.height, bottom = 0;
  for (int y = 0; y < source.height; ++y) {
    const std::uint32_t* pixels = row(y);
    int first = 0, last = source.width;
    while (first < last && pixels[first] == 0) ++first;
    while (first < last && pixels[last - 1] == 0) --last;
    if (first == last) continue;
    left = std::min(left, first - 1);
    right = std::max(right, last + 1);
    top = std::min(top, y - 1);
    bottom = y + 2;
  }
  if (right == 0) return {};
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, source.width);
  bottom = std::min(bottom, source.height);

  Raster raster;
  Bitmap& bitmap = raster.bitmap;
  bitmap.width = right - left + 2 * Raster::kFrame;
  bitmap.height = bottom - top + 2 * Raster::kFrame;
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = top - Raster::kFrame; y < bottom + Raster::kFrame; ++y) {
    const std::uint32_t* pixels = row(std::clamp(y, top, bottom - 1));
    bitmap.pixels.push_back(pixels[left]);
    bitmap.pixels.insert(bitmap.pixels.end(), pixels + left, pixels + right);
    bitmap.pixels.push_back(pixels[right - 1]);
  }
  if (grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Grey);
  raster.opaque = std::ranges::all_of(bitmap.pixels, [](auto it) { return it >= kOpaqueEnough; });

  const Vec2 pixel{source.area.Width() / source.width, source.area.Height() / source.height};
  bitmap.area = {source.area.min + Vec2(left, source.height - bottom) * pixel,
                 source.area.max - Vec2(source.width - right, top) * pixel};
  return raster;
}

}  // namespace

RasterPool::RasterPool() {
  // Left to itself, the allocator raises this threshold after the first large bitmap, and every
  // worker then keeps the memory of the largest ones for good.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxWorkers);
  for (unsigned i = 0; i < count; ++i) _workers.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  {
    const std::lock_guard lock(_mutex);
    _closing = true;
  }
  _changed.notify_all();
  for (std::thread& worker : _workers) worker.join();
}

std::future<Raster> RasterPool::Request(const Artwork& art, float density, bool grey) {
  const std::lock_guard lock(_mutex);
  _jobs.emplace_back([&art, density, grey] { return Prepare(art.Rasterise(density), grey); });
  _changed.notify_one();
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
