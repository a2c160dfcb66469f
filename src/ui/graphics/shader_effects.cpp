/*
 * Feeds component values to shader materials and makes blurred captures of the screen.
 * SetFlowTexMaterial pushes its fields into a material it owns each time it is enabled or reset,
 * while HueEditor writes to whatever material its graphic already renders with. TextureRender
 * waits for the end of the frame, renders the main camera into a small target, blurs that through
 * two smaller ones and hands the result to a RawImage. The image's earlier texture is destroyed on
 * the way, so it should be one that nothing else uses.
 */
#include "ui/graphics/shader_effects.h"

#include "core/toolbox/engine_helper.h"
#include "engine/base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace brenix {
namespace {

const RegisterComponent<SetFlowTexMaterial> kFlowLight;
const RegisterComponent<HueEditor> kHueEditor;

constexpr const char* ShaderName = "UI/RapidBlurEffect";
constexpr int kCaptureDivisor = 4;
constexpr int DownSampleNum = 2;
constexpr float BlurSpreadSize = 3;
constexpr int BlurIterations = 2;
// These values go to CopyTexture as 0, 1 and 2, so their order has to match the passes of the blur
// shader.
enum BlurPass { kDownsample, kVertical, kHorizontal };

// The division drops fractions, and the floor of 1 keeps a tiny source from giving an empty
// target: 3 / 4 would be 0.
std::shared_ptr<RenderTexture> Reduced(int width, int height, int divisor) {
  return std::make_shared<RenderTexture>(std::max(width / divisor, 1), std::max(height / divisor, 1));
}

}  // namespace

void SetFlowTexMaterial::ResetFlowLight() {
  auto* image = Owner().GetComponent<Image>();
  if (!image) return;
  // Made once and kept, so enabling the component again reuses the same material.
  if (!material_) material_ = std::make_shared<Material>(shader_ ? shader_ : Shader::Find("UI/Unlit/Flowlight"));
  // Set on every call, because SetImageMoveLight may have taken the material off the image in the
  // meantime.
  image->SetMaterial(material_);
  if (const std::shared_ptr<Sprite> sprite = image->GetSprite()) {
    const Rect place = sprite->UvRect();
    // Overwrites the four fields before they are sent below. A sprite of 256 by 128 at (512, 0) in
    // a texture of 1024 by 1024 gives offsets 0.5 and 0 and rates 0.25 and 0.125.
    std::tie(xOffsetRate, yOffsetRate, widthRate, heightRate) = std::tie(place.x, place.y, place.width, place.height);
  }
  material_->SetColor("_Color", tintCol);
  material_->SetColor("_FlowlightColor", flowLightCol);
  material_->SetFloat("_MoveSpeed", speed);
  material_->SetFloat("_WidthRate", widthRate);
  material_->SetFloat("_HeightRate", heightRate);
  material_->SetFloat("_XOffset", xOffsetRate);
  material_->SetFloat("_YOffset", yOffsetRate);
  material_->SetFloat("_Lengthlitandlar", lengthlitandlar);
  material_->SetFloat("_LargeWidth", largeWidth);
  material_->SetFloat("_LittleWidth", littleWidth);
}

// The strings are the names the fields go by outside the class. Some have an underscore that the
// member lacks, so renaming a member must leave its string as it is.
void SetFlowTexMaterial::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("widthRate", widthRate);
  fields("heightRate", heightRate);
  fields("xOffsetRate", xOffsetRate);
  fields("yOffsetRate", yOffsetRate);
  fields("tintCol", tintCol);
  fields("flowLightCol", flowLightCol);
  fields("speed", speed);
  fields("_Lengthlitandlar", lengthlitandlar);
  fields("_LargeWidth", largeWidth);
  fields("_LittleWidth", littleWidth);
  fields("shader", shader_);
}

void SetFlowTexMaterial::OnDestroy() {
  // There is no material if the component was never enabled on an object with an image.
  if (material_) material_->DestroyNow();
}

void HueEditor::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("m_Hue", m_Hue);
  fields("m_Saturation", m_Saturation);
  fields("m_Value", m_Value);
}

// An Image is preferred to a RawImage. Later changes to the fields do not reach the material,
// since nothing else writes them.
void HueEditor::OnCreate() {
  const Graphic* graphic = Owner().GetComponent<Image>();
  if (!graphic) graphic = Owner().GetComponent<RawImage>();
  if (!graphic) return;
  const std::shared_ptr<Material> material = graphic->MaterialForRendering();
  material->SetFloat("_Hue", m_Hue);
  material->SetFloat("_Saturation", m_Saturation);
  material->SetFloat("_Value", m_Value);
}

void TextureRender::RendererScreen(RawImage* rawImage, ActionDelegate onFinished) {
  if (!rawImage) return onFinished();
  StartRoutine(Capture(rawImage, std::move(onFinished)));
}

void TextureRender::HideRenderTexture(RawImage& rawImage) {
  if (const std::shared_ptr<Texture> texture = rawImage.GetTexture()) texture->DestroyNow();
  rawImage.Owner().SetActive(false);
}

// Takes a handle because the image can be destroyed while the routine waits for the frame to end.
// The callback still comes in that case.
Routine TextureRender::Capture(Handle<RawImage> rawImage, ActionDelegate onFinished) {
  co_await EndOfFrame();
  if (!rawImage) co_return onFinished();
  const Window& window = Shared<Window>();
  const auto capture = Reduced(window.Width(), window.Height(), kCaptureDivisor);
  {
    Camera& camera = Camera::Main();
    camera.SetTargetTexture(capture);
    // Detaches the target on leaving the block, however that happens. Otherwise the main camera
    // would go on drawing into the capture.
    const ScopeExit detach([&] { camera.SetTargetTexture(nullptr); });
    camera.Render();
  }

  if (const std::shared_ptr<Texture> old = rawImage->GetTexture()) old->DestroyNow();
  const auto blurred = Reduced(window.Width(), window.Height(), kCaptureDivisor);
  Blur(*capture, *blurred);
  rawImage->SetTexture(blurred);
  EngineHelper::SetAdaption(rawImage->Owner());
  rawImage->Owner().SetActive(true);
  onFinished();
}

// Without the shader the source is copied as it is. Otherwise a window of 1920 by 1080, captured
// at 480 by 270, is blurred at 120 by 67 and stretched back to 480 by 270 by the last copy.
void TextureRender::Blur(Texture& source, RenderTexture& destination) {
  Material material(Shader::Find(ShaderName));
  if (!material.GetShader()) return CopyTexture(source, &destination);
  constexpr int kShrink = 1 << DownSampleNum;
  const auto blurred = Reduced(source.Width(), source.Height(), kShrink);
  const auto halfDone = Reduced(source.Width(), source.Height(), kShrink);

  source.SetFilter(TextureFilter::Bilinear);
  material.SetFloat("_DownSampleValue", BlurSpreadSize / kShrink);
  CopyTexture(source, blurred.get(), &material, kDownsample);
  for (int i = 0; i < BlurIterations; ++i) {
    // The spread grows with each round: 3 / 4 + 0 = 0.75, then 1.75. Each round ends with its
    // result back in `blurred`, so the number of rounds can change without touching the final
    // copy.
    material.SetFloat("_DownSampleValue", BlurSpreadSize / kShrink + static_cast<float>(i));
    CopyTexture(*blurred, halfDone.get(), &material, kVertical);
    CopyTexture(*halfDone, blurred.get(), &material, kHorizontal);
  }
  CopyTexture(*blurred, &destination);
}

}  // namespace brenix
