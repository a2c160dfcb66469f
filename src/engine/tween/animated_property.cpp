/*
 * Gives animation one way to read and write different properties, by packing each into a Vec4.
 * ReadProperty and WriteProperty use the same places for the same numbers, so a caller can read,
 * change one number and write the rest back. For alpha, both ask AlphaGroupOf whether a canvas
 * group or the graphic holds it.
 */
#include "engine/tween/animated_property.h"

#include "engine/base/error.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace brenix {
namespace {

Graphic& GraphicOf(const SceneObject& object) {
  auto* graphic = object.GetComponent<Graphic>();
  if (!graphic) Fail("\"{}\" has no graphic whose colour could be animated", object.Name());
  return *graphic;
}

// Null when the alpha is the graphic's.
CanvasGroup* AlphaGroupOf(SceneObject& object) {
  // Without a graphic this adds a missing group, so even reading the alpha can change the object.
  return object.GetComponent<Graphic>() ? object.GetComponent<CanvasGroup>() : &object.GetOrAddComponent<CanvasGroup>();
}

}  // namespace

Vec4 ReadProperty(SceneObject& object, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::Position: return {object.GetTransform().LocalPosition(), 0};
    case AnimatedProperty::AnchoredPosition: return {object.GetLayoutRect().AnchoredPosition(), 0, 0};
    case AnimatedProperty::Scale: return {object.GetTransform().LocalScale(), 0};
    // The angle about z is the first number, so a track reaches it with axis 0, not 2.
    case AnimatedProperty::Rotation: return {object.GetTransform().LocalEulerAngles().z, 0, 0, 0};
    case AnimatedProperty::Size: return {object.GetLayoutRect().SizeDelta(), 0, 0};
    case AnimatedProperty::Alpha: {
      const CanvasGroup* group = AlphaGroupOf(object);
      return {group ? group->Alpha() : GraphicOf(object).Alpha(), 0, 0, 0};
    }
    case AnimatedProperty::Color: {
      const Color color = GraphicOf(object).GetColor();
      return {color.r, color.g, color.b, color.a};
    }
  }
  // Reached only when the number matches none of the cases.
  Fail("{} is not the number of an animated property", static_cast<int>(property));
}

void WriteProperty(SceneObject& object, AnimatedProperty property, Vec4 value) {
  switch (property) {
    case AnimatedProperty::Position: return object.GetTransform().SetLocalPosition(value);
    case AnimatedProperty::AnchoredPosition: return object.GetLayoutRect().SetAnchoredPosition(value);
    case AnimatedProperty::Scale: return object.GetTransform().SetLocalScale(value);
    // Sets the angles about x and y to 0, whatever they were.
    case AnimatedProperty::Rotation: return object.GetTransform().SetLocalEulerAngles({0, 0, value.x});
    case AnimatedProperty::Size: return object.GetLayoutRect().SetSizeDelta(value);
    case AnimatedProperty::Alpha: {
      // Must choose as ReadProperty does, or a value read from the group would land on the
      // graphic.
      if (CanvasGroup* group = AlphaGroupOf(object)) return group->SetAlpha(value.x);
      return GraphicOf(object).SetAlpha(value.x);
    }
    case AnimatedProperty::Color: return GraphicOf(object).SetColor({value.r, value.g, value.b, value.a});
  }
}

}  // namespace brenix
