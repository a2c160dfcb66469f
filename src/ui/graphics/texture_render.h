// Captures the screen, small and blurred, as a backdrop.
#pragma once

#include <memory>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class Material;
class RawImage;
class RenderTexture;

class TextureRender : public SingletonBehaviour<TextureRender> {
 public:
  static constexpr const char* ShaderName = "UI/RapidBlurEffect";

  // At the frame's end, and then shows the image over its parent. Without an image it calls back at once.
  void RendererScreen(RawImage* rawImage, ActionDelegate onFinished);
  void HideRenderTexture(RawImage& rawImage);

  // The blur works on the capture halved this many times.
  int DownSampleNum = 2;
  float BlurSpreadSize = 3;
  int BlurIterations = 2;

 private:
  void AfterAwake() override;
  Routine Capture(Handle<RawImage> rawImage, ActionDelegate onFinished);
  void Blur(RenderTexture& source, RenderTexture& destination);

  int width_ = 0;
  int height_ = 0;
  // Null without the shader; the capture is then left sharp.
  std::shared_ptr<Material> curMaterial_;
};

}  // namespace brenix
