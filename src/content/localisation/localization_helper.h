// Holds the current language, and translates keys through the function "GetLocalStr" of "LocalizeHelper.lua".
#pragma once

#include <memory>
#include <string>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class ScriptEnvironment;

class LocalizationHelper : public SingletonScriptable<LocalizationHelper> {
 public:
  static constexpr const char* localizedStr = "localizedStr";
  static constexpr const char* localizedKey = "localKey";

  LocalizationHelper();
  ~LocalizationHelper() override;

  // The player's choice, else the configuration's for the system language, else its default, else "zh-hans".
  std::string Language();
  // Broadcasts that the localisation has changed, reloads the tables, then broadcasts that the language has.
  void SetLanguage(const std::string& language);

  // Runs the script, once.
  void init();
  // The key itself until the script has given its function.
  std::string getStr(const std::string& key) const;
  std::string getTblStr(const std::string& key) const { return key; }

  void Clear() override;

 private:
  std::string currentLanguage_;
  std::unique_ptr<ScriptEnvironment> script_;
  LocalizeFunc localizeHelper_;
};

}  // namespace brenix
