// Three components that feed the content's own shaders: a band of light that runs over an image, a shift of hue, and a
// blurred capture of the screen.
#pragma once

#include <memory>

#include "core/callbacks.h"
#include "core/singleton.h"
#include "engine/base/maths.h"

namespace brenix {

class Material;
class RawImage;
class RenderTexture;
class Shader;
class Texture;

// Gives its object's image a material of its own, with the shader "UI/Unlit/Flowlight".
class SetFlowTexMaterial : public Behaviour {
 public:
  // Hands the fields, and the sprite's place in its texture, to the material. Enabling does it too.
  void ResetFlowLight();
  void Fields(FieldList& fields) override;

  // The sprite's rectangle, in fractions of its texture. A template's values hold only for an image without a sprite.
  float widthRate = 1;
  float heightRate = 1;
  float xOffsetRate = 0;
  float yOffsetRate = 0;
  Color tintCol = Color::White();
  Color flowLightCol{124 / 255.0f, 124 / 255.0f, 124 / 255.0f};
  float speed = 20;
  float lengthlitandlar = 0.1f;
  float largeWidth = 0.00035f;
  float littleWidth = 0.0002f;

 private:
  void OnEnable() override { ResetFlowLight(); }
  void OnDestroy() override;

  // A template names it so that it is loaded along; else it is looked for among those that are.
  std::shared_ptr<Shader> shader_;
  std::shared_ptr<Material> material_;
};

// Writes its values once, into the material of its object's image, which others may share.
class HueEditor : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

  float m_Hue = 0;
  float m_Saturation = 1;
  float m_Value = 1;

 private:
  void OnCreate() override;
};

class TextureRender : public SingletonBehaviour<TextureRender> {
 public:
  // At the end of this frame. It is blurred when the shader "UI/RapidBlurEffect" is loaded.
  void RendererScreen(RawImage* rawImage, ActionDelegate onFinished);
  void HideRenderTexture(RawImage& rawImage);

 private:
  Routine Capture(Handle<RawImage> rawImage, ActionDelegate onFinished);
  static void Blur(Texture& source, RenderTexture& destination);
};

}  // namespace brenix
