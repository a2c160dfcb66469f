/*
 * Converts between picture files and Bitmap by way of SDL surfaces, and scales bitmaps down.
 * Surfaces and bitmaps order their rows in opposite ways, so both directions copy row by row
 * through RowFromBottom. The surface in between has four bytes a pixel, in the order of Color32.
 * Whatever SDL reports as failed becomes an exception with its error text.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/error.h"

namespace brenix {
namespace {

constexpr int kMaxSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every surface that SDL returns goes through here at once: null becomes an error, anything else
// is freed with its owner.
Surface Own(SDL_Surface* surface) {
  if (!surface) Fail("bad picture: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// The codecs would otherwise start on first use, which is not safe from several loader threads at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// Surfaces keep their top row first.
char* RowFromBottom(const SDL_Surface& surface, int y) {
  // The pitch is the length of a row in bytes and may include padding, so it cannot be replaced by
  // the width. In a surface 3 rows high, y = 0 gives row 2.
  return static_cast<char*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

// Only the write callback is set, and the stream keeps a pointer to the string, which must outlive
// it.
SDL_RWops AppendingStream(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    Fail("a picture cannot be {} by {} pixels", width, height);
  }
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap DecodeBitmap(std::string_view file) {
  StartCodecs();
  // SDL_TRUE lets the loader close the stream, also when it fails.
  Surface rgba = Own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
  // A JPEG, for one, has no alpha and arrives with fewer bytes a pixel, which the row copy below
  // could not take.
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*rgba, y), bitmap.width * sizeof(Color32));
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap, PngChannels channels) {
  if (bitmap.pixels.empty()) Fail("an empty picture cannot be encoded");
  StartCodecs();
  Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 0, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &bitmap.At(0, y), bitmap.width * sizeof(Color32));
  }
  if (channels == PngChannels::Rgb) surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

  std::string file;
  SDL_RWops stream = AppendingStream(file);
  // SDL_FALSE, because the stream lives on the stack and has no close callback to call.
  if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) Fail("cannot encode a PNG: {}", SDL_GetError());
  return file;
}

Bitmap Shrink(const Bitmap& bitmap, int divisor) {
  if (divisor < 1) Fail("a picture cannot shrink by {}", divisor);
  Bitmap small(bitmap.width / divisor, bitmap.height / divisor);
  const int area = divisor * divisor;
  // Adding half the area rounds to the nearest: for a square of 4 pixels with the sum 10, (10 + 2)
  // / 4 gives 3, where plain division would give 2.
  const auto mean = [area](int sum) { return static_cast<uint8_t>((sum + area / 2) / area); };
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int i = 0; i < area; ++i) {
        // Walks the square row by row: with a divisor of 3, i = 5 is column 2 of row 1.
        const Color32 pixel = bitmap.At(x * divisor + i % divisor, y * divisor + i / divisor);
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
        a += pixel.a;
      }
      small.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
    }
  }
  return small;
}

}  // namespace brenix
