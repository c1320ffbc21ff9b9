/*
 * Turns SDL events into the window events that the game knows, and the rest into nothing.
 * `Translate` chooses by type and moves pointer positions to canvas units, leaving keys and window
 * changes to the two helpers.
 */
#include "platform/render/sdl/events.h"

namespace roost {
namespace {

using Kind = WindowEvent::Kind;

std::optional<WindowEvent> FromKey(SDL_Keycode key) {
  // Typed characters arrive as `SDL_TEXTINPUT`, so a letter added here would be reported a second
  // time.
  switch (key) {
    case SDLK_BACKSPACE:
      return WindowEvent{Kind::Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return WindowEvent{Kind::Enter};
    case SDLK_ESCAPE:
      return WindowEvent{Kind::Escape};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> FromWindow(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent{Kind::Hidden};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent{Kind::Shown};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<WindowEvent> Translate(const SDL_Event& event, const Affine& toCanvas) {
  const auto at = [&](int x, int y) { return toCanvas.Apply(Vec2(x, y)); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped on press and release alike, so neither is reported without its
      // partner.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                         at(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return WindowEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // A wheel event's own `x` and `y` are scroll amounts; the pointer's place is in `mouseX` and
      // `mouseY`. `preciseY` keeps the fractions of a notch that smooth scrolling gives.
      return WindowEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY),
                         event.wheel.preciseY};
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
      return FromKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return FromWindow(event.window.event);
    case SDL_QUIT:
      return WindowEvent{Kind::Close};
    default:
      return std::nullopt;
  }
}

}  // namespace roost
