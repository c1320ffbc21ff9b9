#include "platform/render/sdl/warm_up.h"

#include <array>
#include <memory>

namespace roost {

void WarmUp(SDL_Renderer* renderer, SDL_BlendMode mode, int draws) {
  // Like every page of the atlas, its sides are no power of two, for which the driver would
  // prepare other shaders.
  constexpr int kSide = 3;
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide),
      SDL_DestroyTexture);
  // Then the frame prepares what it needs itself.
  if (!texture) return;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), mode);

  // It reaches no pixel's centre, so no pixel is coloured.
  constexpr float kReach = 0.25F;
  constexpr SDL_Color kClear{0, 0, 0, 0};
  const std::array<SDL_Vertex, 3> speck = {
      {{{0, 0}, kClear, {0, 0}}, {{kReach, 0}, kClear, {1, 0}}, {{0, kReach}, kClear, {0, 1}}}};
  for (int draw = 0; draw < draws; ++draw) {
    SDL_RenderGeometry(renderer, texture.get(), speck.data(), speck.size(), nullptr, 0);
    // The driver prepares what it needs when it is handed the triangles, not when they are
    // queued.
    SDL_RenderFlush(renderer);
  }
}

}  // namespace roost
