// Pixels in memory, and the picture files that they come from and go to. Safe on any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace brenix {

// Row 0 is the bottom row, as in texture and screen space. Alpha is straight, not premultiplied.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// Reads a PNG, JPEG or SVG file; throws when the bytes are none of these.
Bitmap DecodeBitmap(std::string_view file);

enum class PngChannels { Rgb, Rgba };
std::string EncodePng(const Bitmap& bitmap, PngChannels channels = PngChannels::Rgba);

// Averages squares of `divisor` pixels a side; rows and columns that fill no square are dropped.
Bitmap Shrink(const Bitmap& bitmap, int divisor);

}  // namespace brenix
