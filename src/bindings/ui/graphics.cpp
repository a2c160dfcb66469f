/*
 * Gives Lua the helpers that put skeletons, icons and shader effects on UI objects. Free functions
 * go into tables made by Toolbox, while components become classes with fields that scripts can
 * set. BindCachedGraphics is the entry point and calls BindSkeletonHelper first. Most entries hand
 * the C++ function over directly; a lambda stands in where the script's argument list differs from
 * the C++ one.
 */
#include "bindings/areas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "ui/engine_helper_ui.h"
#include "ui/graphics/icon_data.h"
#include "ui/graphics/shader_effects.h"
#include "ui/graphics/skeleton_helper.h"
#include "ui/localize.h"

namespace brenix {
namespace {

using Name = const std::string&;

// CreatSkeletonModelWithoutCache is overloaded, so its bare address is ambiguous. Create and
// CreateAndPlay spell out the two signatures, and the casts below pick one overload each; a change
// to either C++ signature must be repeated here.
void BindSkeletonHelper(const LuaTable& library) {
  using namespace SkeletonHelper;
  using Create = SkeletonGraphic* (*)(Name, Transform*);
  using CreateAndPlay = SkeletonGraphic* (*)(Name, Name, Transform*, bool, OnMsgReceivedAction, ActionDelegate);
  // The misspelled names are the ones scripts call, so correcting a string here breaks those
  // calls. ClearSkeletonModel takes a group name first and ignores it: only the model reaches the
  // C++ function.
  Toolbox(library, "SkeletonHelper")
      .Static<&CreatSkeletonModel>("CreatSkeletonModel")
      .Static("CreatSkeletonModel",
              [](Name templateName, Transform* parent, OnSkeletonAction onFinished) {
                // The short form for scripts: it passes no value for the second argument and false
                // for the fourth, and keeps the script's template name, parent and callback.
                CreatSkeletonModel(templateName, std::nullopt, parent, false, onFinished);
              })
      .Static<Create(&CreatSkeletonModelWithoutCache)>("CreatSkeletonModelWithoutCache")
      .Static<CreateAndPlay(&CreatSkeletonModelWithoutCache)>("CreatSkeletonModelWithoutCache")
      .Static<&SetSkeletonButton>("SetSkeletonButton")
      .Static("ClearSkeletonModel", [](Name /*groupName*/, SceneObject* model) { ClearSkeletonModel(model); })
      .Static<&PlayAnimation>("PlayAnimation")
      .Static<&PlayFirstAnim>("PlayFirstAnim")
      .Static<&RecyclSkeletonModel>("RecyclSkeletonModel")
      .Static<&ChangeMaterial>("ChangeMaterial")
      .Static<&ChangeAlpha>("ChangeAlpha")
      .Static<&SetSkeletonDefaultRectTransform>("SetSkeletonDefaultRectTransform")
      .Static<&SetSkeletonLoaclPosition>("SetSkeletonLoaclPosition")
      .Static<&SetSkeletonLoaclScale>("SetSkeletonLoaclScale")
      .Static<&SetSkeletonReverse>("SetSkeletonReverse");
}

}  // namespace

void BindCachedGraphics(const LuaTable& library) {
  BindSkeletonHelper(library);

  Toolbox(library, "IconData")
      .Static<&IconData::SetIconByName>("SetIconByName")
      .Static<&IconData::SetRawImageByName>("SetRawImageByName")
      .Static<&IconData::ChangeImageMaterial>("ChangeImageMaterial")
      .Static<&IconData::ChangeRawImageMaterial>("ChangeRawImageMaterial")
      .Static<&IconData::ChangeSkeletonMaterial>("ChangeSkeletonMaterial");

  Toolbox(library, "EngineHelper")
      .Static<&EngineHelper::AddCanvas>("AddCanvas")
      .Static<&EngineHelper::RemoveCanvas>("RemoveCanvas")
      .Static<&EngineHelper::DoRecycleCommon>("DoRecycleCommon")
      .Static<&EngineHelper::LuaCallCacheCacheAssets>("LuaCallCacheCacheAssets")
      .Static<&EngineHelper::GetConstToStr>("GetConstToStr");
  // Added to SceneObject itself, so a script calls it on the object instead of through the
  // EngineHelper table.
  Extend<SceneObject>(library).Method<&EngineHelper::SetImageMoveLight>("SetImageMoveLight");

  Class<Localize, Behaviour>(library, "Localize").Field<&Localize::key>("key");

  // Three fields go by other names in Lua: lengthlitandlar, largeWidth and littleWidth are reached
  // as _Lengthlitandlar, _LargeWidth and _LittleWidth. The rest keep their C++ names.
  Class<SetFlowTexMaterial, Behaviour>(library, "SetFlowTexMaterial")
      .Method<&SetFlowTexMaterial::ResetFlowLight>("ResetFlowLight")
      .Field<&SetFlowTexMaterial::tintCol>("tintCol")
      .Field<&SetFlowTexMaterial::flowLightCol>("flowLightCol")
      .Field<&SetFlowTexMaterial::speed>("speed")
      .Field<&SetFlowTexMaterial::lengthlitandlar>("_Lengthlitandlar")
      .Field<&SetFlowTexMaterial::largeWidth>("_LargeWidth")
      .Field<&SetFlowTexMaterial::littleWidth>("_LittleWidth")
      .Field<&SetFlowTexMaterial::widthRate>("widthRate")
      .Field<&SetFlowTexMaterial::heightRate>("heightRate")
      .Field<&SetFlowTexMaterial::xOffsetRate>("xOffsetRate")
      .Field<&SetFlowTexMaterial::yOffsetRate>("yOffsetRate");

  Class<HueEditor, Behaviour>(library, "HueEditor")
      .Field<&HueEditor::m_Hue>("m_Hue")
      .Field<&HueEditor::m_Saturation>("m_Saturation")
      .Field<&HueEditor::m_Value>("m_Value");
}

}  // namespace brenix
