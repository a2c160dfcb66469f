// The game's one window, `Shared<Window>()`. Until it is opened nothing touches the GPU: the screen has a size, and
// layout, text and hit tests all work. Open, it pumps the system's events and draws the scene once a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/base/application.h"
#include "engine/base/delegate.h"
#include "engine/base/maths.h"

union SDL_Event;

namespace brenix {

class Painter;
class Texture;

inline constexpr int kReferenceWidth = 640;
inline constexpr int kReferenceHeight = 1136;

class Window {
 public:
  Window();
  ~Window();

  // Headless or not, and of the size, that the application's settings say. Without a size there, a real window has the
  // reference screen's shape and fits the display. Throws when the system has no window or no OpenGL ES 3 to give.
  void Open(const std::string& title = "Brenix");
  bool IsOpen() const { return surface_ != nullptr; }

  // In pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Resize(int width, int height);
  // From the system's coordinates, in points from the top left, to screen pixels from the bottom left.
  Vec2 ToScreen(Vec2 windowPoint) const;

  // Throws unless the window is open.
  Painter& GetPainter();

  // For what holds up the frame loop, as a movie does: keeps the window responsive and stretches a picture over it.
  void PumpEvents();
  void Show(Texture& picture);

  // Takes every event but resizing, focus and quitting.
  Delegate<void(const SDL_Event&)> onEvent;

 private:
  struct Surface;

  void Dispatch(const SDL_Event& event);
  void ReadSize();
  void Present();

  int width_;
  int height_;
  Vec2 pixelsPerPoint_{1};
  int swapInterval_ = -1;
  std::unique_ptr<Surface> surface_;
};

namespace Screen {

inline int Width() { return Shared<Window>().Width(); }
inline int Height() { return Shared<Window>().Height(); }
inline Vec2 Size() { return {Width(), Height()}; }

}  // namespace Screen

}  // namespace brenix
