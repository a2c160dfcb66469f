/*
 * A script builds a half-transparent canvas with an image and a label, then a frame is drawn and
 * its middle pixel read back. The script checks camera, layer names and text width with its own
 * asserts, while the mix of colours is checked from the picture.
 */
#include "engine/render/drawing.h"
#include "engine/render/window.h"
#include "tests/support/script_test.h"

namespace brenix {
namespace {

using DrawingFromScripts = ScriptTest;

TEST_F(DrawingFromScripts, BuildsAScreenThatIsDrawn) {
  Shared<Window>().Open();
  Run(R"(
    local root = Engine.SceneObject("Canvas")
    root:AddComponent("Canvas").sortingLayerName = "UILayer"
    root:AddComponent("CanvasGroup").alpha = 0.5

    local texture = Engine.Texture2D(1, 1)
    texture:SetPixel(0, 0, {r = 0, g = 1, b = 0, a = 1})
    local box = Engine.SceneObject("box")
    box.transform:SetParent(root.transform, false)
    local image = box:AddComponent("Image")
    image.sprite = Engine.Sprite(texture)
    image.material = Engine.Material(Engine.Shader.Find("Skeleton/Fill"))
    image.material:SetColor("_FillColor", {r = 1, g = 0, b = 0, a = 1})
    image.material:SetFloat("_FillPhase", 0.5)
    assert(image.canvas.camera == Engine.Camera.main and Engine.Camera.main.orthographicSize == 568)
    assert(not pcall(function() image.canvas.sortingLayerName = "Nowhere" end))

    local label = Engine.SceneObject("label"):AddComponent("StyledText")
    label.fontSize = 20
    label.text = "英雄"
    assert(math.abs(label.preferredWidth - 40) < 0.01)
  )");
  RunFrame();
  const Color32 middle = CaptureScreen().At(Screen::Width() / 2, Screen::Height() / 2);
  // Half a fill of red over the green texture gives 0.5 in both channels, and the group's alpha
  // halves that to 0.25, or 64 of 255.
  EXPECT_NEAR(middle.r, 64, 2);
  EXPECT_NEAR(middle.g, 64, 2);
}

}  // namespace
}  // namespace brenix
