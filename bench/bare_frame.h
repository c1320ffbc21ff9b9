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

  void Submit() const;
  int Triangles() const;

 private:
  std::vector<Batch> _batches;
};

}  // namespace roost
