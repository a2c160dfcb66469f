// The preference store as the game uses it: saved after every write, with flags kept as "True" and "False".
#pragma once

#include <string>

#include "core/singleton.h"

namespace brenix {

class PrefHelper : public SingletonScriptable<PrefHelper> {
 public:
  void saveString(const std::string& key, const std::string& val);
  void saveInt(const std::string& key, int val);
  void saveBool(const std::string& key, bool val);
  void DeleteKey(const std::string& key);

  // An absent key reads as empty, 0 and false.
  std::string checkString(const std::string& key) const;
  int checkInt(const std::string& key) const;
  bool checkBool(const std::string& key) const;
};

}  // namespace brenix
