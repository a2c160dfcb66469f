/*
 * Checks Lua scripts and compiles schemas in memory, turning what the two libraries report into
 * one exception that names the line. A script is loaded but never run. A schema is parsed together
 * with its imports, which are then written out ahead of the files that need them.
 */
#include "tools/pack/compilers.h"

#include <memory>
#include <set>

#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor.pb.h>
#include <lua.hpp>

#include "engine/base/error.h"

namespace brenix {
namespace {

namespace protobuf = google::protobuf;

struct FirstError : protobuf::compiler::MultiFileErrorCollector {
  void AddError(const std::string& file, int line, int, const std::string& message) override {
    if (text.empty())
      text =
          line < 0 ? fmt::format("{}: {}", file, message) : fmt::format("line {} of {}: {}", line + 1, file, message);
  }

  std::string text;
};

void AddAfterImports(const protobuf::FileDescriptor& file, std::set<std::string>& added,
                     protobuf::FileDescriptorSet& set) {
  // Marking a file before its imports keeps shared ones single. If A imports B and C, and both
  // import D, the set holds D, B, C, A.
  if (!added.insert(file.name()).second) return;
  for (int i = 0; i < file.dependency_count(); ++i) AddAfterImports(*file.dependency(i), added, set);
  file.CopyTo(set.add_file());
}

}  // namespace

void CheckLuaSyntax(std::string_view script) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
  if (luaL_loadbufferx(lua.get(), script.data(), script.size(), "=", "t") == LUA_OK) return;
  const std::string_view error = lua_tostring(lua.get(), -1);
  // A chunk without a name reports ":LINE: what".
  if (error.starts_with(':')) Fail("line {}", error.substr(1));
  Fail("{}", error);
}

std::string CompileSchema(const std::filesystem::path& root, const std::string& file) {
  protobuf::compiler::DiskSourceTree sources;
  sources.MapPath("", root.string());
  // Imports that are not below `root` are looked up among the schemas linked into this program.
  protobuf::DescriptorPoolDatabase wellKnown(*protobuf::DescriptorPool::generated_pool());
  protobuf::compiler::SourceTreeDescriptorDatabase database(&sources, &wellKnown);
  FirstError error;
  database.RecordErrorsTo(&error);
  const protobuf::DescriptorPool pool(&database, database.GetValidationErrorCollector());

  const protobuf::FileDescriptor* compiled = pool.FindFileByName(file);
  if (!compiled) Fail("{}", error.text);
  protobuf::FileDescriptorSet set;
  std::set<std::string> added;
  AddAfterImports(*compiled, added, set);
  return set.SerializeAsString();
}

}  // namespace brenix
