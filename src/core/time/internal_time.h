// The game's time scale and an extra speed factor. The engine's time scale is always their product.
#pragma once

namespace brenix::InternalTime {

float timeScale();
void SetTimeScale(float scale);
float timeScalefactor();
void SetTimeScalefactor(float factor);

// The factor counts twice here, once in the engine's scale and once more: scripts are tuned to that.
float deltaTime();
float unscaledDeltaTime();
float DeltaTime(bool ignoreTimeScale);

}  // namespace brenix::InternalTime
