// Drawing the scene, copying between textures and reading pixels back. All of it needs the window to be open. A null
// target is the screen.
#pragma once

#include "engine/render/bitmap.h"

namespace brenix {

class Material;
class RenderTexture;
class Texture;

// One frame: the cameras that have a texture of their own, then the others by depth, then the overlays.
void DrawScene(RenderTexture* target);

// Stretches `source` over the target: as it is, or through one pass of a material.
void CopyTexture(Texture& source, RenderTexture* target, Material* material = nullptr, int pass = 0);

Bitmap ReadPixels(RenderTexture& texture);

// The screen as the latest layout left it, at any moment of the frame. Opaque.
Bitmap CaptureScreen();

}  // namespace brenix
