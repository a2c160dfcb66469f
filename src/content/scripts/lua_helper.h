// The host of the scripts: it reads them from their bundle, answers `require`, runs files in environments, and decides
// when the interpreter may stop for a full collection. A relaunch leaves it alone.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "script/lua_table.h"

namespace brenix {

class LuaHelper : public SingletonBehaviour<LuaHelper> {
 public:
  // Whether the file ran, and if so what it returned.
  using FileAction = Delegate<void(bool ran, const std::optional<ValueList>& results)>;

  // Forgets the scripts that it has read, so that updated ones are read afresh.
  void Init() { luaCache_.clear(); }

  LuaTable NewTable() const;
  LuaTable Global() const;

  // Runs the file and calls back before it returns. An error in the script goes to the caller, with no call back.
  void loadFile(const LuaTable& scriptEnv, const std::string& fileName, const FileAction& onFinished,
                const std::string& chunkName);
  // Turns a module's name into its file's, and answers that file: empty when there is none.
  std::string CustomLoaderMethod(std::string& fileName);

  std::vector<std::string> allPbNames() const;
  // A descriptor set; empty when there is none.
  std::string loadPbFile(const std::string& fileName) const;

  // The ticks, one a second, that must pass between two full collections.
  int GCCount = 30;

 protected:
  void AfterAwake() override;

 private:
  void OnUpdate() override;
  std::string readFile(const std::string& fileName);

  std::unordered_map<std::string, std::string> luaCache_;
  int ticksSinceCollection_ = 0;
  double lastTickTime_ = 0;
};

}  // namespace brenix
