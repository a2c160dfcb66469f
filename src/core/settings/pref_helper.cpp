#include "core/settings/pref_helper.h"

#include "core/flag_text.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"

namespace brenix {

void PrefHelper::saveString(const std::string& key, const std::string& val) {
  Preferences::Current().SetString(key, val);
  Preferences::Current().Save();
}

void PrefHelper::saveInt(const std::string& key, int val) {
  Preferences::Current().SetInt(key, val);
  Preferences::Current().Save();
}

void PrefHelper::saveBool(const std::string& key, bool val) { saveString(key, FlagText(val)); }

void PrefHelper::DeleteKey(const std::string& key) {
  Preferences::Current().DeleteKey(key);
  Preferences::Current().Save();
}

std::string PrefHelper::checkString(const std::string& key) const { return Preferences::Current().GetString(key); }

int PrefHelper::checkInt(const std::string& key) const { return Preferences::Current().GetInt(key); }

bool PrefHelper::checkBool(const std::string& key) const {
  return EqualsIgnoringCase(Trim(checkString(key)), FlagText(true));
}

}  // namespace brenix
