#include "launch/unzip_hint.h"

#include "content/bundles/resource_settings.h"
#include "core/files/json.h"
#include "engine/assets/built_in.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace brenix {
namespace {

std::string TextAt(const ValueMap& map, const char* key) {
  const auto found = map.find(key);
  return found == map.end() || found->second.IsNothing() ? "" : found->second.AsText();
}

UnzipHint Parse(const ValueMap& json) {
  UnzipHint hint{.version = TextAt(json, "version")};
  if (!json.contains("desp")) return hint;
  for (const Value& entry : json.at("desp").AsList()) {
    LanHintItem& item = *hint.desp.emplace_back(std::make_shared<LanHintItem>());
    LanHintItem::ForEachField([&]<auto Field>(const char* name) { item.*Field = TextAt(entry.AsMap(), name); });
  }
  return hint;
}

}  // namespace

UnzipHint UnzipHint::Load() {
  const std::optional<std::string> json = BuiltIn::ReadText(ResourceSettings::HINTINFO_NAME);
  try {
    if (!json) Fail("the package lacks it");
    return Parse(ParseJson(*json).AsMap());
  } catch (const Error& error) {
    Fail("the built-in resource \"{}\" cannot be read: {}", ResourceSettings::HINTINFO_NAME, error.what());
  }
}

std::shared_ptr<LanHintItem> UnzipHint::ChooseHints() const {
  std::string language = Preferences::Current().GetString("language");
  if (language.empty()) language = Device::Current().systemLanguage;
  for (const std::string& wanted : {language, std::string("default")}) {
    const auto found = std::find_if(desp.rbegin(), desp.rend(), [&](const auto& item) { return item->hasLan(wanted); });
    if (found != desp.rend()) return *found;
  }
  return desp.empty() ? std::make_shared<LanHintItem>() : desp.front();
}

}  // namespace brenix
