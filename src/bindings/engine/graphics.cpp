/*
 * Registers the canvas and the graphics drawn on it, from images to text, as Lua classes.
 * BindGraphics sets the order: BindCanvases first, then Graphic with its image classes, and
 * BindLabels last, because Label names Graphic as its base. Most members map straight to engine
 * methods. The few wrappers at the top reach a shared service, convert between Color and Color32,
 * or pack several arguments into one.
 */
#include "bindings/areas.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/styled_text.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

// Goes to the shared CanvasUpdates object and takes no canvas, which is why it is registered as a
// static of Canvas: one call is not limited to the canvas a script has in hand.
void ForceUpdate() { Shared<CanvasUpdates>().ForceUpdate(); }
// Scripts deal in Color while the text takes and returns Color32, so this and SetOutlineColorOf
// convert at the border. A colour read back has been through Color32 and may differ slightly from
// the one written.
Color OutlineColorOf(const StyledText& text) { return text.OutlineColor().ToColor(); }
void SetOutlineColorOf(StyledText& text, Color color) { text.SetOutlineColor(Color32::From(color)); }

// Packs four separate script arguments into the one corner set that the text expects. The order
// inside the braces decides which corner gets which colour, so it must stay top left, top right,
// bottom left, bottom right. This wrapper leaves gradientEnabled alone, which scripts set as a
// property of its own.
void SetGradient(StyledText& text, Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
  text.SetGradient({topLeft, topRight, bottomLeft, bottomRight});
}

// The enums come first, then the canvas and the components that sit beside it.
void BindCanvases(const LuaTable& engine) {
  Enum<RenderMode>(engine, "RenderMode");
  Enum<ScaleMode>(engine, "ScaleMode");
  Enum<ScreenMatchMode>(engine, "ScreenMatchMode");

  // scaleFactor has no setter here, although CanvasScaler below has one under the same name. The
  // canvas in use is likewise read through rootCanvas and isRootCanvas, neither of which can be
  // assigned.
  Class<Canvas, Drawable>(engine, "Canvas")
      .Static<&ForceUpdate>("ForceUpdate")
      .Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
      .Property<&Canvas::GetCamera, &Canvas::SetCamera>("camera")
      .Property<&Canvas::OverrideSorting, &Canvas::SetOverrideSorting>("overrideSorting")
      .Property<&Canvas::RootCanvas>("rootCanvas")
      .Property<&Canvas::IsRootCanvas>("isRootCanvas")
      .Property<&Canvas::ScaleFactor>("scaleFactor");

  Class<CanvasScaler, Behaviour>(engine, "CanvasScaler")
      .Property<&CanvasScaler::GetScaleMode, &CanvasScaler::SetScaleMode>("scaleMode")
      .Property<&CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor>("scaleFactor")
      .Property<&CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution>("referenceResolution")
      .Property<&CanvasScaler::MatchMode, &CanvasScaler::SetMatchMode>("matchMode")
      .Property<&CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight>("matchWidthOrHeight");

  Class<CanvasGroup, Behaviour>(engine, "CanvasGroup")
      .Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha")
      .Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("interactable")
      .Property<&CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("blocksRaycasts")
      .Property<&CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups>("ignoreParentGroups");

  // Derives from Component and not from Behaviour, so it does not inherit `enabled`, which
  // scene.cpp registers on Behaviour. The closest switch here is `culled`, which can be read and
  // written, while depth can only be read.
  Class<CanvasRenderer, Component>(engine, "CanvasRenderer")
      .Method<&CanvasRenderer::Clear>("Clear")
      .Property<&CanvasRenderer::Tint, &CanvasRenderer::SetTint>("tint")
      .Property<&CanvasRenderer::Alpha, &CanvasRenderer::SetAlpha>("alpha")
      .Property<&CanvasRenderer::IsCulled, &CanvasRenderer::SetCulled>("culled")
      .Property<&CanvasRenderer::GetMaterial, &CanvasRenderer::SetMaterial>("material")
      .Property<&CanvasRenderer::GetTexture, &CanvasRenderer::SetTexture>("texture")
      .Property<&CanvasRenderer::Depth>("depth");

  // Adds no members of its own. Registering it still gives scripts a class for it, with what
  // Behaviour offers, such as `enabled`.
  Class<ClipMask, Behaviour>(engine, "ClipMask");
}

// Runs after Graphic has been registered, since Label builds on it. Members that both kinds of
// text share go on Label, and only the extras go on StyledText.
void BindLabels(const LuaTable& engine) {
  Enum<Alignment>(engine, "Alignment");
  // Scripts get fonts as plain handles to assign to a label's `font`. No member or constructor is
  // registered for them here.
  Class<Font, Asset>(engine, "Font");

  // The preferred sizes have no setters: a script reads them to learn how much room the text asks
  // for, and changes them only through things such as the text, font or size.
  Class<Label, Graphic>(engine, "Label")
      .Property<&Label::GetText, &Label::SetText>("text")
      .Property<&Label::GetFont, &Label::SetFont>("font")
      .Property<&Label::FontSize, &Label::SetFontSize>("fontSize")
      .Property<&Label::LineSpacing, &Label::SetLineSpacing>("lineSpacing")
      .Property<&Label::Bold, &Label::SetBold>("bold")
      .Property<&Label::Italic, &Label::SetItalic>("italic")
      .Property<&Label::RichText, &Label::SetRichText>("richText")
      .Property<&Label::Wrap, &Label::SetWrap>("wrap")
      .Property<&Label::Truncate, &Label::SetTruncate>("truncate")
      .Property<&Label::GetAlignment, &Label::SetAlignment>("alignment")
      .Property<&Label::AlignByGeometry, &Label::SetAlignByGeometry>("alignByGeometry")
      .Property<&Label::PreferredWidth>("preferredWidth")
      .Property<&Label::PreferredHeight>("preferredHeight");

  // Empty on purpose of structure: everything a script can do with Text is already on Label and
  // its bases.
  Class<Text, Label>(engine, "Text");

  // gradientEnabled and SetGradient are separate, and so are outlineColor and outlineWidth, so a
  // script that wants either effect has both parts to consider.
  Class<StyledText, Label>(engine, "StyledText")
      .Method<&SetGradient>("SetGradient")
      .Property<&StyledText::GradientEnabled, &StyledText::SetGradientEnabled>("gradientEnabled")
      .Property<&OutlineColorOf, &SetOutlineColorOf>("outlineColor")
      .Property<&StyledText::OutlineWidth, &StyledText::SetOutlineWidth>("outlineWidth")
      .Property<&StyledText::AutoSizeContainer, &StyledText::SetAutoSizeContainer>("autoSizeContainer")
      .Property<&StyledText::AutoSizeFont, &StyledText::SetAutoSizeFont>("autoSizeFont")
      .Property<&StyledText::MinFontSize, &StyledText::SetMinFontSize>("minFontSize");
}

}  // namespace

void BindGraphics(const LuaTable& engine) {
  // Canvas and CanvasRenderer are thereby registered before Graphic, whose `canvas` and
  // `canvasRenderer` properties hand them out.
  BindCanvases(engine);
  Enum<ImageType>(engine, "ImageType");

  // `material` can be assigned, while materialForRendering is read-only, so code that wants to
  // change the look must go through the former. The two dirty methods let a script ask for a
  // refresh itself.
  Class<Graphic, Behaviour>(engine, "Graphic")
      .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
      .Method<&Graphic::SetAllDirty>("SetAllDirty")
      .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
      .Property<&Graphic::Alpha, &Graphic::SetAlpha>("alpha")
      .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
      .Property<&Graphic::RaycastTarget, &Graphic::SetRaycastTarget>("raycastTarget")
      .Property<&Graphic::MaterialForRendering>("materialForRendering")
      .Property<&Graphic::MainTexture>("mainTexture")
      .Property<&Graphic::GetCanvas>("canvas")
      .Property<&Graphic::GetCanvasRenderer>("canvasRenderer")
      .Property<&Graphic::Depth>("depth");

  // Image takes a Sprite, whereas RawImage below takes a texture and picks the part to show with
  // uvRect. Both inherit colour, alpha and raycastTarget from Graphic.
  Class<Image, Graphic>(engine, "Image")
      .Method<&Image::SetNativeSize>("SetNativeSize")
      .Property<&Image::GetSprite, &Image::SetSprite>("sprite")
      .Property<&Image::Type, &Image::SetType>("type")
      .Property<&Image::PreserveAspect, &Image::SetPreserveAspect>("preserveAspect");

  Class<RawImage, Graphic>(engine, "RawImage")
      .Method<&RawImage::SetNativeSize>("SetNativeSize")
      .Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture")
      .Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect");

  BindLabels(engine);
}

}  // namespace brenix
