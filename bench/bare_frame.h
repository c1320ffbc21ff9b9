#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace roost {

/// The triangles of one frame as SDL received them, ready to be submitted again with no engine in
/// between: the floor that the engine's frame is measured against.
class BareFrame {
 public:
  struct Batch {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  /// What `draw` submits. It borrows the window's textures, so it is good until the next frame.
  static BareFrame Record(const std::function<void()>& draw);
  /// Calls `listener` just before each batch that reaches SDL, until another replaces it.
  static void Listen(std::function<void()> listener);

  /// The same triangles with one batch for each texture and blend, in the order in which each
  /// first appears. It may not look the same: it is the least that such a frame can cost.
  BareFrame Grouped() const;

  /// Submits the batches, and shows them when `present`.
  void Submit(bool present = false) const;
  int Triangles() const;
  int Batches() const { return static_cast<int>(_batches.size()); }

 private:
  std::vector<Batch> _batches;
};

}  // namespace roost
