#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/sdl/atlas.h"

namespace roost {

/// Keeps each artwork rasterised at the sizes at which it is shown, within a memory budget.
///
/// Sizes come in levels, four to a doubling. An artwork is first made at its resting size, and at
/// another only once that size has lasted, so a node that is being scaled makes do with what there
/// is. A picture that reaches beyond every edge of the canvas, as a backdrop made for the widest
/// window does, keeps only the part that the canvas shows, until more of it comes into view.
class SpriteCache {
 public:
  /// An `exact` cache gives every item the level that it asks for, whatever came before.
  SpriteCache(SDL_Renderer* renderer, bool exact) : _atlas(renderer), _exact(exact) {}

  /// Begins a frame, and frees the pages longest unused if memory is short. Backdrops and the other
  /// pages each have a budget.
  void BeginFrame(Vec2 canvasSize, float pixelsPerUnit);

  /// The nearest that there is to what `item` needs, which is ordered if it is due. Null until the
  /// artwork's first raster arrives; otherwise valid until the next frame.
  const Sprite* Find(const DrawItem& item);
  /// What `Find` would give at once, as `item` asks for what it found last: null where it would
  /// have to search. It changes nothing, so it may be asked on several threads at once; `Use`
  /// then marks the sprite as drawn, which `Find` does itself.
  const Sprite* Recall(const DrawItem& item) const;
  void Use(const Sprite& sprite) const { Use(sprite.page); }
  void Use(Page* page) const {
    if (page) page->Use(_frame);
  }

  /// Orders what `item` will need when it is drawn, and waits for nothing: a screen that is about
  /// to arrive has its pictures made while the old one fades out.
  void Prefetch(const DrawItem& item);

  /// Takes in the finished rasters. For those of artworks that have none yet it waits up to
  /// `patience`. False when none arrived.
  bool Collect(std::chrono::milliseconds patience);
  /// The artworks that the latest `Collect` took rasters of: only their items may now find other
  /// sprites.
  std::span<const Artwork* const> Arrived() const { return _arrived; }

  /// Nothing is on order, and every item of the last frame had the size it asks for: drawing the
  /// same list again would give the same pixels.
  bool Settled() const { return _orders.empty() && !_makingDo; }

  int Rasterised() const { return _rasterised; }
  std::size_t Bytes() const { return _atlas.Bytes(); }
  std::size_t BackdropBytes() const { return _atlas.Bytes(true); }
  std::size_t TakenBytes() const { return _atlas.TakenBytes(); }

 private:
  struct Version {
    int level;
    std::optional<Sprite> sprite;
    /// In the artwork's units; empty when the whole of it is kept.
    Rect kept;
    bool ordered = false;
    /// A whole raster is on its way to replace the part that is kept.
    bool widening = false;
    /// The latest frame in which this level was missed, at what scale, and for how long so far.
    std::int64_t missedAt = 0;
    float missedScale = 0;
    int missedFrames = 0;
    int stillFrames = 0;
  };
  using Versions = std::list<Version>;
  /// A look-up that `Find` may give again at once: an item mostly asks for what it asked for in
  /// the frame before, and searching the versions was half of the renderer's gathering. It holds
  /// while `_generation` does, and for the sizes that choose the same levels.
  struct Found {
    const Artwork* art = nullptr;
    Version* version = nullptr;
    std::uint64_t generation = 0;
    /// The artwork's, so that the levels are worked out without reading it.
    Vec2 size;
    float scale = 0;
    int needed = 0;
    int extra = 0;
    bool grey = false;
  };
  /// Sets of slots for `Found`, picked by artwork, grey and rough scale, so that an artwork shown
  /// at several sizes in a frame, as birds of one kind on branches of two sizes, keeps a look-up
  /// for each, and so do a few that share a set. A newer look-up takes the first slot of its set,
  /// moving the others along and the last out.
  static constexpr int kFoundBits = 10;
  static constexpr std::size_t kFoundWays = 4;
  struct Order {
    const Artwork* art;
    Version* version;
    bool urgent;
    std::future<Raster> raster;
  };

  /// The page of backdrops, or of the others, that goes next while they take more than `budget`
  /// bytes, or, of backdrops that the player came back to, more than `most`. Null for none.
  const Page* NextToGo(bool backdrops, std::size_t budget, std::size_t most) const;
  /// Of an artwork of `size`.
  int LevelFor(Vec2 size, float scale) const;
  /// The version of `item` for drawing it at `scale`, new if there is none.
  Version& VersionFor(const DrawItem& item, float scale);
  int ExtraLevelsFor(Vec2 size, float scale) const;
  /// The slots that may hold the look-up of `item`.
  std::span<Found, kFoundWays> FoundFor(const DrawItem& item);
  std::span<const Found, kFoundWays> FoundFor(const DrawItem& item) const;
  /// Whether `found` holds for `item`.
  bool Holds(const Found& found, const DrawItem& item) const;
  bool HasLasted(Version& version, float scale) const;
  void Place(Version& version, const DrawItem& item, bool urgent);
  /// What of `item` the canvas shows, in the artwork's units.
  Rect ShownPart(const DrawItem& item) const;
  /// What a raster of `item` at `density` needs to keep: empty for all of it.
  Rect KeptPart(const DrawItem& item, float density) const;
  /// Orders the whole of a version that keeps too little of its artwork for `item`.
  void Widen(Version& version, const DrawItem& item);

  Atlas _atlas;
  bool _exact;
  /// In colour, then in grey.
  std::unordered_map<const Artwork*, Versions> _versions[2];
  std::vector<Order> _orders;
  std::vector<const Artwork*> _arrived;
  RasterPool _pool;
  std::int64_t _frame = 0;
  Rect _canvas;
  float _pixelsPerUnit = 1;
  float _windowPixels = 0;
  int _rasterised = 0;
  std::vector<Found> _found = std::vector<Found>(kFoundWays << kFoundBits);
  /// Changes whenever a sprite arrives or goes, or the canvas changes, which leaves `_found` stale.
  std::uint64_t _generation = 1;
  /// Some item of this frame was given another size than it asked for, or nothing.
  bool _makingDo = false;
};

}  // namespace roost
