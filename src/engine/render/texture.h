// Pictures that can be drawn. A texture is made on any thread and reaches the GPU when it is first drawn.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_name.h"

namespace brenix {

enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Asset {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap);

  // Binds the texture to the active unit, first bringing the GPU's copy up to date.
  void Bind(const ContextLife& context);

 protected:
  Texture(int width, int height);

  // Forgets the GPU's copy.
  void Resize(int width, int height);
  unsigned NameOnGpu() const { return *name_; }
  void OnDestroy() override { name_ = {}; }

 private:
  // Called while bound. `blank` says that the GPU's copy has just been made.
  virtual void Upload(bool blank) = 0;

  int width_;
  int height_;
  TextureFilter filter_ = TextureFilter::Bilinear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool samplingChanged_ = true;
  GpuName name_;
};

// A texture whose pixels are held in memory.
class Texture2D : public Texture {
 public:
  explicit Texture2D(Bitmap bitmap);
  // From the bytes of a PNG, JPEG or SVG file; throws when they are none of these.
  static std::shared_ptr<Texture2D> Decode(std::string_view file);

  const Bitmap& Pixels() const { return bitmap_; }
  void SetPixels(Bitmap bitmap);
  // Copies `patch` in with its lower-left corner at (x, y); throws when it does not fit.
  void Paste(const Bitmap& patch, int x, int y);

 private:
  void Upload(bool blank) override;
  void OnDestroy() override;

  Bitmap bitmap_;
  int firstChangedRow_ = 0;
  int endChangedRow_ = 0;
};

// A texture that cameras and copies draw into. Its pixels exist only on the GPU, and start out transparent.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}

  // Makes it the target of drawing.
  void BindAsTarget(const ContextLife& context);

 private:
  void Upload(bool blank) override;
  void OnDestroy() override;

  GpuName framebuffer_;
};

}  // namespace brenix
