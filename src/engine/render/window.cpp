#include "engine/render/window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/base/error.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"

namespace brenix {
namespace {

// Leaves room for a title bar and a task bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kMinSide = 160;
// The software rasteriser takes some megabytes of scratch memory for each draw call, in blocks of less than 128 KiB,
// and frees it again. Were the top of the heap handed back to the system each time, every frame would fault it in
// anew, page by page, so up to this much is kept at the top of each heap. Device::ReleaseFreedMemory hands back the top
// of the main thread's heap and the free pages inside every heap. The top of a worker thread's heap stays: the C
// library trims it only as a block is freed there, and only past this much, which such a heap cannot reach. So a
// worker keeps what it freed for its next blocks.
// Setting this also keeps the C library from raising, as it otherwise does, the size from which it maps a block on its
// own, which stays at 128 KiB. A larger block, such as a decoded picture, is mapped, and goes back to the system as
// soon as it is freed, unless its thread's heap had room for it, at the top or in a free block: then it is carved from
// there, and stays in that heap when it is freed.
constexpr int kHeapTopKept = 64 << 20;

void KeepScratchMemory() { mallopt(M_TRIM_THRESHOLD, kHeapTopKept); }

class VideoSystem {
 public:
  explicit VideoSystem(bool headless) {
    // Without a display, SDL would fall back on a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : "x11,wayland,KMSDRM",
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) Fail("cannot open a window: {}", SDL_GetError());
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

float ScaleThatFitsDisplay(int width, int height) {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
  return std::min({1.0f, kShareOfDisplay * display.w / width, kShareOfDisplay * display.h / height});
}

}  // namespace

// In the order of their making, which is the reverse of the order in which they must go.
struct Window::Surface {
  explicit Surface(bool headless) : video(headless) {}

  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::shared_ptr<void> context;
  std::unique_ptr<Painter> painter;
};

Window::Window() {
  Application& application = Application::Current();
  const ApplicationSettings& settings = application.Settings();
  width_ = settings.width > 0 ? settings.width : kReferenceWidth;
  height_ = settings.height > 0 ? settings.height : kReferenceHeight;
  application.OnPhase(Phase::Input, [this] { PumpEvents(); });
  application.OnPhase(Phase::Draw, [this] {
    if (!IsOpen()) return;
    DrawScene(nullptr);
    Present();
  });
}

Window::~Window() = default;

void Window::Open(const std::string& title) {
  if (IsOpen()) return;
  const ApplicationSettings& settings = Application::Current().Settings();
  auto surface = std::make_unique<Surface>(settings.headless);
  KeepScratchMemory();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const float scale = settings.headless || settings.width > 0 ? 1 : ScaleThatFitsDisplay(width_, height_);
  surface->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         RoundToInt(width_ * scale), RoundToInt(height_ * scale),
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!surface->window) Fail("cannot open a window: {}", SDL_GetError());
  if (!settings.headless) SDL_SetWindowMinimumSize(surface->window.get(), kMinSide, kMinSide);

  SDL_GLContext context = SDL_GL_CreateContext(surface->window.get());
  if (!context) Fail("cannot start OpenGL ES 3: {}", SDL_GetError());
  surface->context.reset(context, SDL_GL_DeleteContext);
  surface->painter = std::make_unique<Painter>(surface->context);
  surface_ = std::move(surface);
  ReadSize();
}

void Window::Resize(int width, int height) {
  if (width < 1 || height < 1) Fail("a window cannot be {} by {} pixels", width, height);
  width_ = width;
  height_ = height;
  if (!IsOpen()) return;
  SDL_SetWindowSize(surface_->window.get(), RoundToInt(width / pixelsPerPoint_.x),
                    RoundToInt(height / pixelsPerPoint_.y));
}

void Window::ReadSize() {
  glm::ivec2 pixels{}, points{};
  SDL_GL_GetDrawableSize(surface_->window.get(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(surface_->window.get(), &points.x, &points.y);
  if (std::min({pixels.x, pixels.y, points.x, points.y}) < 1) return;
  width_ = pixels.x;
  height_ = pixels.y;
  pixelsPerPoint_ = Vec2(pixels) / Vec2(points);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Vec2 pixel = windowPoint * pixelsPerPoint_;
  return {pixel.x, height_ - pixel.y};
}

Painter& Window::GetPainter() {
  if (!IsOpen()) Fail("nothing can be drawn before the window is open");
  return *surface_->painter;
}

void Window::PumpEvents() {
  for (SDL_Event event; IsOpen() && SDL_PollEvent(&event);) Dispatch(event);
}

void Window::Dispatch(const SDL_Event& event) {
  Application& application = Application::Current();
  if (event.type == SDL_QUIT) return application.RequestQuit();
  if (event.type != SDL_WINDOWEVENT) return onEvent(event);
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
    default: return onEvent(event);
  }
}

void Window::Show(Texture& picture) {
  CopyTexture(picture, nullptr);
  Present();
}

void Window::Present() {
  // Headless, no swap holds the loop back, and frames would queue up without end.
  if (Application::Current().Settings().headless) return glFinish();
  const int interval = GetClock().vSyncCount > 0 ? 1 : 0;
  if (std::exchange(swapInterval_, interval) != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(surface_->window.get());
}

}  // namespace brenix
