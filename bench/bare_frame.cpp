/*
 * Captures the triangle batches that pass through SDL_RenderGeometry and plays them back with no
 * engine involved. The wrapper consults two globals, a listener and a target list, and then
 * forwards the call unchanged. Record fills a frame through it, and Grouped merges a recorded
 * frame into fewer batches. Submit calls the real function directly, so a replay is neither heard
 * nor recorded.
 */
#include "bare_frame.h"

#include <algorithm>

namespace roost {
namespace {

// Set by Record while its `draw` runs; when null, batches pass through uncopied.
std::vector<BareFrame::Batch>* recording = nullptr;
std::function<void()> listening;

}  // namespace

// The linker's --wrap sends every call of SDL_RenderGeometry to the second of these.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int vertexCount,
                                         const int* indices, int indexCount) {
  if (listening) listening();
  if (recording) {
    SDL_BlendMode blend;
    // SDL blends untextured triangles by the renderer's draw mode, so that is the one to keep for
    // them.
    texture ? SDL_GetTextureBlendMode(texture, &blend)
            : SDL_GetRenderDrawBlendMode(renderer, &blend);
    recording->push_back({renderer, texture, blend, std::vector(vertices, vertices + vertexCount),
                          std::vector(indices, indices + indexCount)});
  }
  return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

BareFrame BareFrame::Record(const std::function<void()>& draw) {
  BareFrame frame;
  recording = &frame._batches;
  draw();
  recording = nullptr;
  return frame;
}

void BareFrame::Listen(std::function<void()> listener) { listening = std::move(listener); }

BareFrame BareFrame::Grouped() const {
  BareFrame grouped;
  for (const Batch& batch : _batches) {
    auto same = std::ranges::find_if(grouped._batches, [&](const Batch& it) {
      return it.renderer == batch.renderer && it.texture == batch.texture &&
             it.blend == batch.blend;
    });
    if (same == grouped._batches.end()) {
      grouped._batches.push_back({batch.renderer, batch.texture, batch.blend, {}, {}});
      // The insertion may have moved the batches, so the iterator is taken afresh.
      same = std::prev(grouped._batches.end());
    }
    // Indices count from their own batch's first vertex: if the group already holds 4 vertices, an
    // incoming 0, 1, 2 becomes 4, 5, 6.
    const int offset = static_cast<int>(same->vertices.size());
    same->vertices.insert(same->vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (const int index : batch.indices) same->indices.push_back(index + offset);
  }
  return grouped;
}

void BareFrame::Submit(bool present) const {
  for (const auto& [renderer, texture, blend, vertices, indices] : _batches) {
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    __real_SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size()));
  }
  if (present && !_batches.empty()) SDL_RenderPresent(_batches.front().renderer);
}

int BareFrame::Triangles() const {
  std::size_t corners = 0;
  for (const Batch& batch : _batches) corners += batch.indices.size();
  return static_cast<int>(corners / 3);
}

}  // namespace roost
