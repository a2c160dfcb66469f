/*
 * Keeps a texture's size, sampling and pixels on our side and brings the GPU's copy in line when
 * it is bound. Setters only record what changed, so they need no GL context. Bind makes the GL
 * texture if there is none, applies changed sampling, and then calls the subclass's Upload, which
 * sends pixels.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace brenix {

Texture::Texture(int width, int height) { Resize(width, height); }

void Texture::Resize(int width, int height) {
  if (width < 1 || height < 1) Fail("a texture cannot be {} by {} pixels", width, height);
  width_ = width;
  height_ = height;
  // Storage made by glTexStorage2D cannot change its size, so the next Bind makes a new texture.
  name_ = {};
}

void Texture::SetFilter(TextureFilter filter) {
  filter_ = filter;
  samplingChanged_ = true;
}

void Texture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  samplingChanged_ = true;
}

void Texture::Bind(const ContextLife& context) {
  const bool blank = !name_;
  if (blank) {
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = GpuName(context, name, [](GLuint old) { glDeleteTextures(1, &old); });
  }
  glBindTexture(GL_TEXTURE_2D, *name_);
  if (blank) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
  // A new GL texture starts with GL's own sampling, so it needs these calls even if nothing was
  // changed. The exchange stands first so that the flag is cleared in either case.
  if (std::exchange(samplingChanged_, false) || blank) {
    const GLint filter = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  Upload(blank);
}

Texture2D::Texture2D(Bitmap bitmap) : Texture(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view file) {
  return std::make_shared<Texture2D>(DecodeBitmap(file));
}

void Texture2D::SetPixels(Bitmap bitmap) {
  // Resize throws on an empty bitmap, and it does so before the old pixels are replaced.
  if (bitmap.width != Width() || bitmap.height != Height()) Resize(bitmap.width, bitmap.height);
  bitmap_ = std::move(bitmap);
  firstChangedRow_ = 0;
  endChangedRow_ = Height();
}

void Texture2D::Paste(const Bitmap& patch, int x, int y) {
  // Subtracting the patch's size keeps a large x or y from overflowing a sum. A patch 16 wide fits
  // a texture 64 wide up to x = 48.
  if (x < 0 || y < 0 || x > bitmap_.width - patch.width || y > bitmap_.height - patch.height) {
    Fail("({}, {}) is outside a texture of {} by {} pixels", x, y, Width(), Height());
  }
  if (patch.pixels.empty()) return;
  for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &bitmap_.At(x, y + row));
  // Equal ends mean that no row is waiting, and then the old start must not count. The range is a
  // single span: pasting rows 10 to 13 and then 40 to 43 sends rows 10 to 43.
  firstChangedRow_ = firstChangedRow_ == endChangedRow_ ? y : std::min(firstChangedRow_, y);
  endChangedRow_ = std::max(endChangedRow_, y + patch.height);
}

void Texture2D::Upload(bool blank) {
  // A new GL texture holds nothing yet, so it gets all rows, whatever the recorded range says.
  const int first = blank ? 0 : firstChangedRow_;
  const int end = blank ? Height() : endChangedRow_;
  if (first == end) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap_.At(0, first));
  firstChangedRow_ = endChangedRow_ = 0;
}

void Texture2D::OnDestroy() {
  Texture::OnDestroy();
  bitmap_ = {};
}

void RenderTexture::OnDestroy() {
  framebuffer_ = {};
  Texture::OnDestroy();
}

void RenderTexture::Upload(bool blank) {
  // Later binds must leave alone what has been drawn. New storage has undefined contents, hence
  // the one upload of transparent pixels.
  if (!blank) return;
  const Bitmap transparent(Width(), Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, transparent.pixels.data());
}

void RenderTexture::BindAsTarget(const ContextLife& context) {
  if (!framebuffer_) {
    // Gives the texture its GL name and storage, which the framebuffer needs before it can be
    // attached.
    Bind(context);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer_ = GpuName(context, name, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, NameOnGpu(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer_);
}

}  // namespace brenix
