// The general toolbox, for the engine and the platform.
#pragma once

#include <string>

#include "engine/base/value.h"

namespace brenix {

class Camera;
class SceneObject;

namespace Utils {

// The cache folder, until a script says otherwise.
std::string StreamingAssetsDir();
void SetStreamingAssetsDir(std::string folder);

// Leaves the change of scene to the object tagged "FadeScene", when there is one.
void LoadScene(const std::string& name, const Value& msg);
// The first enabled camera that sees the layer.
Camera* FindCameraForLayer(int layer);
// Writes the screen to the file `dir`, halved `power` times, but at most twice.
void ScreenShotToPNG(int power, const std::string& dir);

// Collects the scripts' garbage, and hands the freed memory back to the system.
void RequireGC();
// The renderer batches whatever it can in every frame, so there is nothing to prepare.
inline void Combine(SceneObject* /*scene*/) {}

// A player runs no processes.
inline void ExecuteSync(const Value& /*cmd*/, const Value& /*arguments*/) {}
inline Value RunProcessSync(const Value& /*cmd*/, const Value& /*arguments*/) { return {}; }
inline Value RunProcessSyncWithResult(const Value& /*cmd*/, const Value& /*arguments*/) { return {}; }

}  // namespace Utils
}  // namespace brenix
