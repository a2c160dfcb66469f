/*
 * Resolves the language lazily through a chain of fallbacks and remembers the first that is not
 * empty. A change of language is stored as a preference and then drives a reload of the tables
 * between two broadcasts. Translation goes to a script function that init fetches, and Clear
 * undoes both the script and the remembered language.
 */
#include "content/localisation/localization_helper.h"

#include "content/tables/res_table_container.h"
#include "core/messages/msg_center.h"
#include "core/script_environment.h"
#include "core/settings/config_util.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace brenix {
namespace {

constexpr const char* kLanguagePreference = "language";
constexpr const char* kLastResortLanguage = "zh-hans";

std::string Configured(const std::string& key) { return ConfigUtil::instance().loadValue<std::string>(key, ""); }

}  // namespace

// Both are defined here because the header only declares ScriptEnvironment, and the unique_ptr to
// it needs the complete type to delete it.
LocalizationHelper::LocalizationHelper() = default;
LocalizationHelper::~LocalizationHelper() = default;

std::string LocalizationHelper::Language() {
  if (currentLanguage_.empty()) currentLanguage_ = Preferences::Current().GetString(kLanguagePreference);
  // A system language of "fr" looks up the key "lan_fr".
  if (currentLanguage_.empty()) currentLanguage_ = Configured("lan_" + Device::Current().systemLanguage);
  if (currentLanguage_.empty()) currentLanguage_ = Configured("defaultLanguage");
  // Not kept, because the configuration may not be loaded yet.
  return currentLanguage_.empty() ? kLastResortLanguage : currentLanguage_;
}

void LocalizationHelper::SetLanguage(const std::string& language) {
  if (language == currentLanguage_) return;
  currentLanguage_ = language;
  Preferences::Current().SetString(kLanguagePreference, language);
  // Without this, initTables would take the tables as loaded and call back without reading them
  // again.
  ResTableContainer::instance().Clear();
  MsgCenter::Broadcast(SysMsgDef::Notify_LocalizeChanged);
  ResTableContainer::instance().initTables([] { MsgCenter::Broadcast(SysMsgDef::Notify_LanguageChanged); });
}

void LocalizationHelper::init() {
  if (script_) return;
  script_ = std::make_unique<ScriptEnvironment>(*this);
  // A copy, since the script may call Clear.
  ScriptEnvironment script = *script_;
  if (script.Run("LocalizeHelper.lua", "LocalizeHelper")) localizeHelper_ = script.Hook<LocalizeFunc>("GetLocalStr");
}

std::string LocalizationHelper::getStr(const std::string& key) const {
  return localizeHelper_ ? localizeHelper_(key) : key;
}

void LocalizationHelper::Clear() {
  script_.reset();
  localizeHelper_ = nullptr;
  // The next call of Language starts again from the stored preference.
  currentLanguage_.clear();
}

}  // namespace brenix
