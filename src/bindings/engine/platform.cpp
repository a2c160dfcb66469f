/*
 * Gives scripts access to the running application, the device, the standard folders and the stored
 * preferences. Each lambda fetches the current instance when it is called, so nothing is bound to
 * the objects that existed at registration.
 */
#include "bindings/areas.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace brenix {
namespace {

using Key = const std::string&;

// Every preference function below goes through here, which keeps the choice of instance in one
// place.
Preferences& Store() { return Preferences::Current(); }

}  // namespace

void BindPlatform(const LuaTable& engine) {
  Enum<Platform>(engine, "Platform");
  Enum<Reachability>(engine, "Reachability");

  // Quit only files a request with the application, so script code after it may still run. The
  // device values are read afresh each time, so a change in reachability shows at the next read.
  Toolbox(engine, "Application")
      .Static("Quit", [] { Application::Current().RequestQuit(); })
      .Static("OpenUrl", [](const std::string& url) { Device::Current().openUrl(url); })
      .StaticProperty("isFocused", [] { return Application::Current().IsFocused(); })
      .StaticProperty("platform", [] { return Device::Current().platform; })
      .StaticProperty("systemLanguage", [] { return Device::Current().systemLanguage; })
      .StaticProperty("reachability", [] { return Device::Current().reachability; })
      .StaticProperty<&PackageFolder>("packageFolder")
      .StaticProperty<&DataFolder>("dataFolder")
      .StaticProperty<&CacheFolder>("cacheFolder");

  // The numeric getters take an optional fallback: GetInt("lives") passes 0 on, GetInt("lives", 3)
  // passes 3. GetString declares its fallback as a plain string, not an optional. Save is separate
  // from the setters and returns its result to the script.
  Toolbox(engine, "Preferences")
      .Static("GetInt", [](Key key, std::optional<int> fallback) { return Store().GetInt(key, fallback.value_or(0)); })
      .Static("GetFloat",
              [](Key key, std::optional<float> fallback) { return Store().GetFloat(key, fallback.value_or(0)); })
      .Static("GetString", [](Key key, const std::string& fallback) { return Store().GetString(key, fallback); })
      .Static("SetInt", [](Key key, int value) { Store().SetInt(key, value); })
      .Static("SetFloat", [](Key key, float value) { Store().SetFloat(key, value); })
      .Static("SetString", [](Key key, const std::string& value) { Store().SetString(key, value); })
      .Static("HasKey", [](Key key) { return Store().HasKey(key); })
      .Static("DeleteKey", [](Key key) { Store().DeleteKey(key); })
      .Static("DeleteAll", [] { Store().DeleteAll(); })
      .Static("Save", [] { return Store().Save(); });
}

}  // namespace brenix
