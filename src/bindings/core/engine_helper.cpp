/*
 * Registers helpers for objects, interface, strings, time and animation. Some become static calls
 * on the EngineHelper table, while others are added with Extend to the class of their first
 * parameter, so that scripts call them as methods. The adapters in the unnamed namespace reshape a
 * C++ function where a script's call has other arguments.
 */
#include "core/toolbox/engine_helper.h"

#include <optional>

#include "bindings/areas.h"
#include "core/toolbox/engine_extension.h"
#include "core/toolbox/engine_helper_animations.h"
#include "core/toolbox/engine_helper_values.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/styled_text.h"

namespace brenix {
namespace {

using namespace EngineHelper;
using namespace EngineExtension;

// A destroyed object is not null.
bool IsNull(const Value& obj) { return obj.IsNothing(); }

// CloseFun() gives access to the stored delegate itself, so assigning to its result replaces it.
// The same function serves as the getter of m_closeFun.
void SetCloseFun(ActionDelegate closeFun) { CloseFun() = std::move(closeFun); }
// StaticProperty takes the address of a function, so the constant needs one that returns it.
float FarAwayDistance() { return FAR_AWAY_DISTANCE; }

// Scripts hold the scene object, but the animation works on its LayoutRect, which is fetched here.
// The delay is left at its default.
void PlayViewAnimationOn(SceneObject& obj, ActionDelegate onAnimationFinished, ViewAnimantion animationType) {
  PlayViewAnimation(RequireComponent<LayoutRect>(obj), std::move(onAnimationFinished), animationType);
}

// Scripts give the delay before the animation type, while PlayViewAnimation takes it last, so the
// two change places here.
void PlayViewAnimationWithDelay(SceneObject& obj, ActionDelegate onAnimationFinished, float delay,
                                ViewAnimantion animationType) {
  PlayViewAnimation(RequireComponent<LayoutRect>(obj), std::move(onAnimationFinished), animationType, delay);
}

// The helper takes a transform; this lets scripts pass the scene object instead.
void DestroyChildrenOf(SceneObject& parent) { DestroyAllChildren(parent.GetTransform()); }
// Passes no layer name, only the order. The next adapter requires the name and leaves the order
// optional, so a nil order arrives as nullopt.
void ChangeSortingOrder(SceneObject& parent, int order) { ChangeAllChildrenSorting(parent, std::nullopt, order); }
void ChangeSortingLayer(SceneObject& parent, const std::string& layerName, std::optional<int> order) {
  ChangeAllChildrenSorting(parent, layerName, order);
}

}  // namespace

void BindEngineHelper(const LuaTable& engine, const LuaTable& library) {
  Enum<ViewAnimantion>(library, "ViewAnimantion");

  // DateTime goes under Engine, unlike the rest of this function, which uses the library table.
  // The constructor takes six integers, so a script can read milliseconds but not give them. The
  // properties have getters alone.
  Class<DateTime>(engine, "DateTime")
      .Constructor<int, int, int, int, int, int>()
      .Method<&DateTime::Format>("Format")
      .Property<&DateTime::Year>("year")
      .Property<&DateTime::Month>("month")
      .Property<&DateTime::Day>("day")
      .Property<&DateTime::Hour>("hour")
      .Property<&DateTime::Minute>("minute")
      .Property<&DateTime::Second>("second")
      .Property<&DateTime::Millisecond>("millisecond");

  // These are free functions, so the object to work on is an ordinary argument. IsNull and
  // SetCloseFun are the local ones above, and m_closeFun looks like a field to scripts although
  // two functions stand behind it.
  Toolbox(library, "EngineHelper")
      .Static<&FindContain>("FindContain")
      .Static<&GetOrAddComponent>("GetOrAddComponent")
      .Static<&CreateNewUIGameObject>("CreateNewUIGameObject")
      .Static<&IsNull>("IsNull")
      .Static<&SetAdaption>("SetAdaption")
      .Static<&SetUIDefaultRectTransform>("SetUIDefaultRectTransform")
      .Static<&SetAnchoredPosition>("SetAnchoredPosition")
      .Static<&SetGridSpacing>("SetGridSpacing")
      .Static<&SetlocalScale>("SetlocalScale")
      .Static<&SetUILocalScale>("SetUILocalScale")
      .Static<&SetUILocalPosition>("SetUILocalPosition")
      .Static<&SetUISizeDelta>("SetUISizeDelta")
      .Static<&SetUIVisible>("SetUIVisible")
      .Static<&SetUIReverse>("SetUIReverse")
      .Static<&SetTextColor>("SetTextColor")
      .Static<&SetFontColor>("SetFontColor")
      .Static<&SetOutlineColor>("SetOutlineColor")
      .Static<&SplitString>("SplitString")
      .Static<&ReplaceString>("ReplaceString")
      .Static<&SpaceChange>("SpaceChange")
      .Static<&SubString>("SubString")
      .Static<&GetStringLen>("GetStringLen")
      .Static<&ChangeFightNum>("ChangeFightNum")
      .Static<&GetRandomInt>("GetRandomInt")
      .Static<&FloorToInt>("FloorToInt")
      .Static<&GetMainCameraSize>("GetMainCameraSize")
      .Static<&GetString>("GetString")
      .Static<&HasKey>("HasKey")
      .Static<&SetString>("SetString")
      .Static<&RemoveString>("RemoveString")
      .Static<&GetTimestamp>("GetTimestamp")
      .Static<&ConvertTimestamp>("ConvertTimestamp")
      .Static<&FormatTime>("FormatTime")
      .Static<&GetLocalEulerAngles>("GetLocalEulerAngles")
      .Static<&GetLocalPosition>("GetLocalPosition")
      .Static<&GetAnchoredPosition>("GetAnchoredPosition")
      .Static<&FlyCurve>("FlyCurve")
      .Static<&ChildrenFlyCurve>("ChildrenFlyCurve")
      .Static<&MoveItemTo>("MoveItemTo")
      .Static<&ShakeUIItem>("ShakeUIItem")
      .Static<&SetAnimMoveUp>("SetAnimMoveUp")
      .StaticProperty<&CloseFun, &SetCloseFun>("m_closeFun");
  Toolbox(library, "EngineExtension").StaticProperty<&FarAwayDistance>("FAR_AWAY_DISTANCE");

  // Each function's first parameter receives the object that the method is called on.
  // ChangeAllChildrenSorting is bound twice, and the arguments tell the two apart: (5) gives an
  // order alone, ("Top", 5) a layer and an order. The adapters whose C++ names end in On or Of
  // keep the helper's name for scripts.
  Extend<SceneObject>(library)
      .Method<&SetSelfActive>("SetSelfActive")
      .Method<&SetScale>("SetScale")
      .Method<&SetPosition>("SetPosition")
      .Method<&SetRotation>("SetRotation")
      .Method<&SetGlobalPosition>("SetGlobalPosition")
      .Method<&SetGlobalPositionY>("SetGlobalPositionY")
      .Method<&SetAlpha>("SetAlpha")
      .Method<&SetImageAlpha>("SetImageAlpha")
      .Method<&SetRawImageAlpha>("SetRawImageAlpha")
      .Method<&SetTextAlpha>("SetTextAlpha")
      .Method<&SetGradientColor>("SetGradientColor")
      .Method<&SetSelfAndChildrenGray>("SetSelfAndChildrenGray")
      .Method<&PlayViewAnimationOn>("PlayViewAnimation")
      .Method<&PlayViewAnimationWithDelay>("PlayViewAnimationWithDelay")
      .Method<&FadeAlpha>("FadeAlpha")
      .Method<&PlayPopAnimation>("PlayPopAnimation")
      .Method<&ChangeAllChildrenLayer>("ChangeAllChildrenLayer")
      .Method<&ChangeSortingOrder>("ChangeAllChildrenSorting")
      .Method<&ChangeSortingLayer>("ChangeAllChildrenSorting")
      .Method<&DestroyChildrenOf>("DestroyAllChildren");

  // DestroyAllChildren needs no adapter here, since it already takes a transform.
  Extend<Transform>(library)
      .Method<&GetComponentAtPath>("GetComponentAtPath")
      .Method<&GetGameObjectAtPath>("GetGameObjectAtPath")
      .Method<&DestroyAllChildren>("DestroyAllChildren")
      .Method<&MoveToFarAwayPos>("MoveToFarAwayPos")
      .Method<&MoveBackFromFarAwayPos>("MoveBackFromFarAwayPos");

  // Here the helper is bound itself, with the delay as its last parameter, whereas a scene object
  // has a separate method for the delay.
  Extend<LayoutRect>(library).Method<&PlayViewAnimation>("PlayViewAnimation");
  Extend<Slider>(library).Method<&SetSliderValue>("SetSliderValue");
  Extend<RawImage>(library).Method<&SetRawImageUVRect>("SetRawImageUVRect");
  Extend<StyledText>(library).Method<&SetTextWithSizeChange>("SetTextWithSizeChange");
}

}  // namespace brenix
