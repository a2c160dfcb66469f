#include "core/toolbox/utils_platform.h"

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "script/lua_state.h"

namespace brenix::Utils {
namespace {

struct StreamingAssets {
  std::string folder = CacheFolder();
};

}  // namespace

std::string StreamingAssetsDir() { return Shared<StreamingAssets>().folder; }

void SetStreamingAssetsDir(std::string folder) { Shared<StreamingAssets>().folder = std::move(folder); }

void LoadScene(const std::string& name, const Value& msg) {
  if (SceneObject* fader = SceneObject::FindWithTag("FadeScene")) fader->SendMessage("LoadScene", ValueList{name, msg});
}

Camera* FindCameraForLayer(int layer) {
  for (Camera* camera : Camera::ByDepth()) {
    if (camera->SeesLayer(layer)) return camera;
  }
  return nullptr;
}

void ScreenShotToPNG(int power, const std::string& dir) {
  constexpr int kMostHalvings = 2;
  if (power < 0) Fail("A screenshot cannot be halved {} times", power);
  WriteFileAtomically(dir, EncodePng(Shrink(CaptureScreen(), 1 << std::min(power, kMostHalvings)), PngChannels::Rgb));
}

void RequireGC() {
  LuaState::Current().CollectGarbage();
  Device::ReleaseFreedMemory();
}

}  // namespace brenix::Utils
