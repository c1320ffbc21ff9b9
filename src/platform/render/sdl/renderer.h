#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/changed_area.h"
#include "platform/render/polygon.h"
#include "platform/render/sdl/sprite_cache.h"
#include "platform/render/window.h"

namespace roost {

/// Where the canvas lies in a window.
struct Viewport {
  explicit Viewport(Vec2 windowPixels);

  Vec2 canvasSize;
  float pixelsPerUnit;
  /// Pixels count from the window's upper left corner.
  Affine toPixels;
  bool hasBars;
};

/// Turns a draw list into as few batches of triangles as it can. Clipping is done here, by cutting
/// the shapes, so that a mask splits no batch. A piece joins an earlier batch of its texture when
/// nothing drawn in between overlaps it, so the order of the list costs no batches.
///
/// A list that would give the pixels already shown is not drawn again. When a few small parts of
/// the canvas change, as an idle screen's ambient motion does, only those parts are drawn again:
/// straight into the window's buffer where that still holds an earlier frame, else into a frame
/// kept in a texture of its own, which is then copied to the window. A still backdrop is filled
/// once.
class Renderer {
 public:
  /// An `exact` renderer waits for every picture. Another leaves out, for a frame or two, those
  /// that are slow to arrive.
  Renderer(SDL_Renderer* renderer, bool exact)
      : _renderer(renderer), _cache(renderer, exact), _exact(exact) {}

  /// False when the window should go on showing what it shows: the same list with all of its
  /// pictures, or a screen whose pictures are still missing for the most part. A renderer that is
  /// not `exact` waits long only for the first frame. `bufferAge` says how many frames ago the
  /// buffer drawn into was shown, 1 for the last; 0 when nothing is known of what it holds.
  bool Draw(const DrawList& list, const Viewport& viewport, int bufferAge);
  /// Where the last frame drawn changed the window's buffer, in pixels from its upper left; all of
  /// it when `ChangedWhole`.
  std::span<const SDL_Rect> Changed() const { return _changedPixels; }
  bool ChangedWhole() const { return _changedWhole; }
  /// Has the pictures of `list` made, drawing nothing and waiting for none, so that they are at
  /// hand when a later frame shows them.
  void Prefetch(const DrawList& list);
  /// What the last frame cost; nothing for a frame that was not drawn.
  const RenderCounters& Counters() const { return _counters; }
  /// The window has lost what it showed.
  void Invalidate();

 private:
  /// What is left of an item on the canvas. What batching reads, in order, comes first, so that
  /// the game's thread finds it in one cache line where a worker cut the piece.
  struct Piece {
    const DrawItem* item;
    /// The sprite's; null for plain colour. Batching reads it in order, where the sprite, read on
    /// the workers, would be cold.
    SDL_Texture* texture;
    /// The bounds of `outline`, which batching and redrawing ask for again and again.
    Rect reach;
    /// Nothing shows through it.
    bool solid;
    const Sprite* sprite;
    Polygon outline;
  };

  /// Leaves what it makes without a value, so that the room made for corners that the workers
  /// then write costs nothing.
  template <typename T>
  struct Unwritten : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = Unwritten<U>;
    };
    template <typename U>
    void construct(U* at) noexcept {
      ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };

  /// The triangles of one texture and blend, and where on the canvas they lie.
  struct Batch {
    SDL_Texture* texture;
    bool blending;
    std::vector<SDL_Vertex, Unwritten<SDL_Vertex>> vertices;
    std::vector<int, Unwritten<int>> indices;
    std::vector<Rect> reach;
    /// Takes in all of `reach`.
    Rect bounds;

    /// Adds `rect` to `reach`, widening `bounds`.
    void Reach(const Rect& rect);
    /// Adds the triangles of a fan of `corners`.
    void AddFan(std::span<const SDL_Vertex> corners);
  };

  /// What of a piece lies in one of the regions drawn again.
  struct Clipped {
    std::size_t piece;
    Rect reach;
    /// Fans of corners, cut to the region, that follow those of the pieces before it.
    int fans;
  };

  /// What a slice of the pieces leaves in the regions drawn again, worked out on any thread and
  /// then joined to the batches in order.
  struct RegionSlice {
    std::vector<Clipped> clipped;
    /// The corners of each fan, one fan after another.
    std::vector<int> fanCorners;
    std::vector<SDL_Vertex> corners;
  };

  /// What is left on the canvas of an item.
  struct Cutting {
    /// Nothing when all of it is cut away.
    std::optional<Piece> piece;
    /// Of the canvas, what it covers opaquely.
    float share = 0;
    /// A picture of its own that fills much of the canvas: a screen's backdrop.
    bool backdrop = false;
  };

  /// What the gathering found of an item before putting the items in order. Each starts a cache
  /// line, which its piece's first fields share.
  struct alignas(64) Foreseen {
    enum class Kind : std::uint8_t {
      /// Scaled to nothing, or cut away.
      Skipped,
      /// Its sprite is to be searched for.
      Unknown,
      /// `sprite` is what it asked for in the frame before, and `cut` holds.
      Known,
    };
    Kind kind = Kind::Skipped;
    const Sprite* sprite = nullptr;
    /// The sprite's, so that marking it drawn in order reads nothing that the workers read.
    Page* page = nullptr;
    Cutting cut;
  };

  /// What the pieces of a slice of the items gave, found where they were cut, so that putting
  /// them in order reads no piece.
  struct GatheredSlice {
    /// In order, from the last that covers the whole canvas.
    std::vector<Piece*> pieces;
    /// One of its pieces covers the whole canvas.
    bool covers = false;
    /// One of its items has a sprite to be searched for, which only the game's thread may do.
    bool searching = false;
    /// The pages that its items show, and those that hold backdrops, each once in a row.
    std::vector<Page*> pages;
    std::vector<Page*> backdrops;
  };

  /// Fills `_pieces`. Returns the share of the canvas taken by pictures that have not arrived.
  float Gather(const DrawList& list, const Rect& canvas);
  /// Foresees the items from `begin` to `end` of `items` into `_foreseen`, and what their pieces
  /// give into `slice`. It changes nothing else, so it runs on any thread.
  void ForeseeSlice(std::span<const DrawItem> items, std::size_t begin, std::size_t end,
                    const Rect& canvas, GatheredSlice& slice);
  /// Puts the foreseen pieces of `items` in order one by one, searching for the sprites not
  /// foreseen. Returns what `Gather` does.
  float PutInOrder(std::span<const DrawItem> items, const Rect& canvas);
  /// What can be known of `item` without changing anything, so on any thread.
  Foreseen Foresee(const DrawItem& item, const Rect& canvas) const;
  /// What is left on the canvas of `item`, shown with `sprite`, and cut to its clip.
  Cutting Cut(const DrawItem& item, const Sprite* sprite, const Rect& canvas) const;
  /// Gathers again only the items of `list` at `_renewed`, where it or their sprites differ from
  /// those gathered last. False, having changed nothing that `Gather` would not change again, where
  /// more than their pieces would change.
  bool Regather(const DrawList& list, const Rect& canvas);
  /// The counters of a frame that draws or keeps what the window shows.
  RenderCounters Counted() const;
  /// The batch of `texture` and `blending` that what lies in `reach` can join without being drawn
  /// before something it should cover.
  Batch& BatchFor(SDL_Texture* texture, bool blending, const Rect& reach);
  /// Where a piece's corners go in its batch.
  struct Place {
    std::size_t batch;
    std::size_t vertex;
    std::size_t index;
  };

  /// `piece`, whole.
  void Append(const Piece& piece, const Affine& toPixels);
  /// Fills `slice` with what of the pieces from `begin` to `end` lies in `_changedPixels`, with
  /// `margin` of the canvas around each piece. It changes nothing else, so it runs on any thread.
  void ClipToRegions(std::size_t begin, std::size_t end, const Affine& toPixels, Vec2 margin,
                     RegionSlice& slice) const;
  /// Every piece, whole: each is given its place in order, and their corners are then worked out
  /// on several threads, straight into their places.
  void AppendAll(const Affine& toPixels);
  using Corners = std::array<SDL_Vertex, std::tuple_size_v<decltype(Polygon::points)>>;
  /// The corners of `piece` in pixels, with its colour and where each lies in its texture.
  static int CornersOf(const Piece& piece, const Affine& toPixels, Corners& corners);
  /// Fills `pixels`, which take in `reach` of the canvas, with the colour of the bars.
  void Fill(const SDL_Rect& pixels, const Rect& reach);
  void Flush();
  /// The whole list, into whatever is the target.
  void DrawWhole(const Viewport& viewport);
  /// Only what lies in `changes`, into the kept frame, which is the target; then shows it.
  void DrawChanges(const ChangedArea& changes, const Viewport& viewport);
  /// Only what lies in `regions`, into whatever is the target, which holds the list as it was when
  /// they changed: in one pass, the pieces cut to the regions, or in an exact window a scissored
  /// pass for each region.
  void DrawRegions(std::span<const Rect> regions, const Viewport& viewport);
  /// Adds to `_changedPixels` what of `rect` they do not hold yet, as rectangles that overlap
  /// none of them, so that no pixel is drawn twice.
  void AddDisjoint(SDL_Rect rect);
  /// Notes what this frame changed, if that is known, for a buffer that shows an older one.
  void Remember(std::optional<std::vector<Rect>> changes);
  /// What changed over the last `frames` frames, this one included, if that is known.
  std::optional<std::vector<Rect>> Since(int frames) const;
  /// A kept frame the size of the window; null when it cannot be made.
  SDL_Texture* Kept();

  SDL_Renderer* _renderer;
  SpriteCache _cache;
  bool _exact;
  /// What is left on the canvas of the list gathered, in its order: each lies in `_foreseen`, where
  /// the workers cut it, so that putting the pieces in order copies none of them.
  std::vector<Piece*> _pieces;
  /// For each item of the list being gathered.
  std::vector<Foreseen> _foreseen;
  /// For each slice of the list being gathered; reused.
  std::vector<GatheredSlice> _gatheredSlices;
  /// For each item of the list that `Regather` gathers again, the place of its piece in `_pieces`,
  /// or -1.
  std::vector<int> _pieceAt;
  /// The places in the list of the items that `Regather` gathers again.
  std::vector<std::size_t> _renewed;
  bool _covered = false;
  int _missing = 0;
  /// For each of `_pieces`, while `AppendAll` works.
  std::vector<Place> _places;
  /// For each slice of `_pieces`, while the regions drawn again are filled; reused.
  std::vector<RegionSlice> _regionSlices;
  /// Reused from frame to frame; only the first `_batchCount` are this frame's.
  std::vector<Batch> _batches;
  std::size_t _batchCount = 0;
  RenderCounters _counters;
  /// What the window shows, if anything.
  DrawList _shown;
  Affine _shownAt;
  bool _shownValid = false;
  /// The latest list matched against the one shown changed too much to be drawn in parts.
  bool _busy = false;
  /// A copy of what the window shows, when `_keptValid`.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> _kept{nullptr, SDL_DestroyTexture};
  SDL_Point _keptSize{};
  bool _keptValid = false;
  /// The changes of the latest frames drawn, the newest first; none for one that changed all.
  std::deque<std::optional<std::vector<Rect>>> _history;
  std::vector<SDL_Rect> _changedPixels;
  /// What each of `_changedPixels` takes in of the canvas, while they are drawn.
  std::vector<Rect> _regionReach;
  bool _changedWhole = true;
  /// The driver has prepared its shader for blended pictures.
  bool _warmedUp = false;
  /// And the one for solid pictures. A window that need not be exact shows its first frame
  /// without it, all blended, and has it prepared at the next frame: the first frame is the
  /// sooner for that.
  bool _solidReady = false;
  /// The latest gathering left out what is appearing, as a picture of it is still being made.
  bool _appearingLeftOut = false;
};

}  // namespace roost
