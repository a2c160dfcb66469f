/*
 * Registers textures, sprites, shaders, materials, the screen and cameras with Lua, so that
 * scripts can reach them through the `engine` table. BindDrawing is the entry point: it runs
 * BindTextures and BindMaterials, then adds the screen, the camera and the drawable types itself.
 * Base classes are registered before the classes here that derive from them, as with Texture
 * before Texture2D. The small functions at the top adapt pixel and bitmap work to arguments a
 * script can pass.
 */
#include "bindings/areas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"

namespace brenix {
namespace {

// A texture is built from a Bitmap, not from two numbers, so this makes the bitmap first and
// shares ownership of the result.
std::shared_ptr<Texture2D> NewTexture(int width, int height) {
  return std::make_shared<Texture2D>(Bitmap(width, height));
}

// Coordinates beyond the edge read the nearest edge pixel: in a texture 4 wide, x = 9 reads column
// 3 and x = -1 reads column 0. Both sides must be at least 1, because std::clamp needs a low bound
// no greater than its high one.
Color GetPixel(const Texture2D& texture, int x, int y) {
  return texture.Pixels().At(std::clamp(x, 0, texture.Width() - 1), std::clamp(y, 0, texture.Height() - 1)).ToColor();
}

// Writes by pasting a 1 by 1 bitmap, so the colour goes through Color32 first. Unlike GetPixel
// this does not clamp, and Paste receives x and y as given.
void SetPixel(Texture2D& texture, int x, int y, Color color) {
  texture.Paste(Bitmap(1, 1, Color32::From(color)), x, y);
}
// Replaces the pixels of the existing texture object, so a sprite that shares it need not be given
// a new one.
void LoadPicture(Texture2D& texture, const std::string& file) { texture.SetPixels(DecodeBitmap(file)); }
// The string holds binary PNG data, which can contain zero bytes, so its length must come from
// size() and not from a terminator.
std::string EncodeTexture(const Texture2D& texture) { return EncodePng(texture.Pixels()); }

void BindTextures(const LuaTable& engine) {
  Enum<TextureFilter>(engine, "TextureFilter");
  Enum<TextureWrap>(engine, "TextureWrap");

  Class<Texture, Asset>(engine, "Texture")
      .Property<&Texture::Width>("width")
      .Property<&Texture::Height>("height")
      .Property<&Texture::Filter, &Texture::SetFilter>("filter")
      .Property<&Texture::Wrap, &Texture::SetWrap>("wrap");

  Class<Texture2D, Texture>(engine, "Texture2D")
      .Factory<&NewTexture>()
      .Method<&GetPixel>("GetPixel")
      .Method<&SetPixel>("SetPixel")
      .Method<&LoadPicture>("LoadPicture")
      .Method<&EncodeTexture>("EncodePng");

  Class<RenderTexture, Texture>(engine, "RenderTexture").Constructor<int, int>();

  // The texture and rect have getters only, so a different region means a new Sprite, while border
  // and pivot stay writable.
  Class<Sprite, Asset>(engine, "Sprite")
      .Constructor<std::shared_ptr<Texture2D>>()
      .Constructor<std::shared_ptr<Texture2D>, Rect>()
      .Property<&Sprite::GetTexture>("texture")
      .Property<&Sprite::GetRect>("rect")
      .Field<&Sprite::border>("border")
      .Field<&Sprite::pivot>("pivot");

  Class<SpriteAtlas, Asset>(engine, "SpriteAtlas")
      .Method<&SpriteAtlas::Find>("Find")
      .Field<&SpriteAtlas::texture>("texture");
}

void BindMaterials(const LuaTable& engine) {
  Class<Shader, Asset>(engine, "Shader")
      .Static<&Shader::Find>("Find")
      .Property<&Shader::ShaderName>("shaderName")
      .Property<&Shader::PassCount>("passCount");

  Class<Material, Asset>(engine, "Material")
      .Constructor<std::shared_ptr<Shader>>()
      .Method<&Material::Copy>("Copy")
      .Method<&Material::HasProperty>("HasProperty")
      .Method<&Material::GetFloat>("GetFloat")
      .Method<&Material::SetFloat>("SetFloat")
      .Method<&Material::GetColor>("GetColor")
      .Method<&Material::SetColor>("SetColor")
      .Method<&Material::GetVector>("GetVector")
      .Method<&Material::SetVector>("SetVector")
      .Method<&Material::GetTexture>("GetTexture")
      .Method<&Material::SetTexture>("SetTexture")
      .Property<&Material::GetShader, &Material::SetShader>("shader");
}

}  // namespace

void BindDrawing(const LuaTable& engine) {
  BindTextures(engine);
  BindMaterials(engine);

  Toolbox(engine, "Screen").StaticProperty<&Screen::Width>("width").StaticProperty<&Screen::Height>("height");

  // `main` is a static property, read from the class itself and not from a camera instance.
  Class<Camera, Behaviour>(engine, "Camera")
      .StaticProperty<&Camera::Main>("main")
      .Method<&Camera::Render>("Render")
      .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
      .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
      .Property<&Camera::OrthographicSize, &Camera::SetOrthographicSize>("orthographicSize")
      .Property<&Camera::TargetTexture, &Camera::SetTargetTexture>("targetTexture")
      .Field<&Camera::nearClip>("nearClip")
      .Field<&Camera::farClip>("farClip")
      .Field<&Camera::depth>("depth")
      .Field<&Camera::cullingMask>("cullingMask")
      .Field<&Camera::backgroundColor>("backgroundColor");

  // Sorting is registered on this shared base, so Renderer below and Canvas in graphics.cpp both
  // get it by naming Drawable as their base.
  Class<Drawable, Behaviour>(engine, "Drawable")
      .Property<&Drawable::SortingLayerName, &Drawable::SetSortingLayerName>("sortingLayerName")
      .Property<&Drawable::SortingOrder, &Drawable::SetSortingOrder>("sortingOrder");

  Class<Renderer, Drawable>(engine, "Renderer").Field<&Renderer::material>("material");
}

}  // namespace brenix
