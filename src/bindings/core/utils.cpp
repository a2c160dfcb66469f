#include "core/toolbox/utils.h"

#include "bindings/areas.h"
#include "bindings/pair_lists.h"
#include "core/files/text_files.h"
#include "core/toolbox/random_draws.h"
#include "core/toolbox/utils_platform.h"
#include "core/toolbox/utils_scene.h"
#include "core/toolbox/utils_time.h"
#include "engine/render/camera.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

using MaybeBytes = const std::optional<std::string>&;

// An object's operations are known by name only to the interpreter. It has no lookup options, so they are ignored.
constexpr const char* kSend = R"(
  return function(obj, messageName, sender)
    local operation = obj[messageName]
    if type(operation) ~= "function" then return false end
    operation(obj, sender)
    return true
  end
)";

}  // namespace

void BindUtils(const LuaTable& library) {
  Toolbox(library, "Utils")
      .Static<&Utils::Concat>("Concat")
      .Static<&Utils::IsZero>("IsZero")
      .Static<&Utils::IsStrEqual>("IsStrEqual")
      .Static<&Utils::Md5>("Md5")
      .Static<&Utils::TryParseFloat>("TryParseFloat")
      .Static<&Utils::TryParseInt>("TryParseInt")
      .Static<&Utils::ChangeDir>("ChangeDir")
      .Static<&Utils::ToVec2>("ToVec2")
      .Static<&Utils::ToVec3>("ToVec3")
      .Static<&Utils::DoWith>("DoWith")
      .Static<&Utils::Assert>("Assert")
      .Static<&Utils::SetScale>("SetScale")
      .Static<&Utils::Zero>("Zero")
      .Static<&Utils::MakeParent>("MakeParent")
      .Static<&Utils::MakeDirectRelation>("MakeDirectRelation")
      .Static<&Utils::SetActive>("SetActive")
      .Static<&Utils::SetActiveSelf>("SetActiveSelf")
      .Static<&Utils::SetActiveHierarchy>("SetActiveHierarchy")
      .Static<&Utils::SetChildrenActive>("SetChildrenActive")
      .Static<&Utils::SetLayer>("SetLayer")
      .Static<&Utils::SetChildLayer>("SetChildLayer")
      .Static<&Utils::Free>("Free")
      .Static<&Utils::FindRoot>("FindRoot")
      .Static<&Utils::PrintTransform>("PrintTransform")
      .Static<&Utils::SetTimeScale>("SetTimeScale")
      .Static<&Utils::AlphaBydeltaTime>("AlphaBydeltaTime")
      .Static<&Utils::WaitFor>("WaitFor")
      .Static<&Utils::TimeLerp01>("TimeLerp01")
      .Static<&Utils::NLerp01>("NLerp01")
      .Static<&Utils::LoadScene>("LoadScene")
      .Static<&Utils::FindCameraForLayer>("FindCameraForLayer")
      .Static<&Utils::ScreenShotToPNG>("ScreenShotToPNG")
      .Static<&Utils::RequireGC>("RequireGC")
      .Static<&Utils::Combine>("Combine")
      .Static<&Utils::ExecuteSync>("ExecuteSync")
      .Static<&Utils::RunProcessSync>("RunProcessSync")
      .Static<&Utils::RunProcessSyncWithResult>("RunProcessSyncWithResult")
      .Static<&Utils::SaveText>("SaveText")
      .Static<&Utils::LoadText>("LoadText")
      .Static<&Utils::ForeachFile>("ForeachFile")
      .Static<bool (*)(float, float, float)>("Equals", &Utils::Equals)
      .Static<bool (*)(Vec3, Vec3, float)>("Equals", &Utils::Equals)
      .Static<bool (*)(MaybeBytes, MaybeBytes)>("Equals", &Utils::Equals)
      .Static<int (*)(int)>("Encode", &Utils::Encode)
      .Static<float (*)(float)>("Encode", &Utils::Encode)
      .Static<Vec3 (*)(Vec3)>("Encode", &Utils::Encode)
      .Static<int (*)(int)>("Decode", &Utils::Decode)
      .Static<float (*)(float)>("Decode", &Utils::Decode)
      .Static<Vec3 (*)(Vec3)>("Decode", &Utils::Decode)
      .Static<void (*)(Transform&, Transform*, bool)>("MakeRelation", &Utils::MakeRelation)
      .Static<void (*)(SceneObject&, SceneObject&, bool)>("MakeRelation", &Utils::MakeRelation)
      .Static<Transform* (*)(Transform*, const std::string&)>("Find", &Utils::Find)
      .Static<Transform* (*)(Transform*, const Delegate<bool(const std::string&)>&)>("Find", &Utils::Find)
      .Static<bool (*)(Transform*, const Delegate<bool(Transform*)>&)>("Traverse", &Utils::Traverse)
      .Static("FindRoot", [](SceneObject& child) { return &child.GetTransform().Root().Owner(); })
      .Static("SetChildrenActive",
              [](Transform& root, bool active) { Utils::SetChildrenActive(&root.Owner(), active); })
      .Static<&Utils::ToJson<Value>>("ToJson")
      .Static<&Utils::FromJson<Value>>("FromJson")
      .Static<&Utils::LoadJson<Value>>("LoadJson")
      .Static<&Utils::WriteJson<Value>>("WriteJson")
      .StaticProperty<&Utils::Infinity>("Infinity")
      .StaticProperty<&Utils::StreamingAssetsDir, &Utils::SetStreamingAssetsDir>("StreamingAssetsDir")
      .Constant("Send", LuaState::Current().Run(kSend, "Utils.Send").at(0));

  Class<Pond>(library, "Pond")
      .Constructor<std::vector<float>>()
      .Method<&Pond::Draw>("Draw")
      .Property<&Pond::items>("items");

  Toolbox(library, "Utility").Static<&Utility::RandomObjectByWeight>("RandomObjectByWeight");
}

}  // namespace brenix
