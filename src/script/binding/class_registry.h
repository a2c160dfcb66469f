// What the binder knows of each native class, and the Lua side of it: class tables, metatables and the one Lua value of
// each object. The interpreter owns it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "script/binding/conversions.h"

namespace brenix {

// One native function, with its signature erased.
struct Overload {
  using Rater = Fit (*)(lua_State*, int);

  int (*call)(lua_State*, const void* function) = nullptr;
  std::span<const Rater> parameters;
  alignas(void*) std::array<char, 2 * sizeof(void*)> function{};
};

struct Member {
  // "Class.Member", for errors.
  std::string title;
  bool isStatic = false;
  // Either overloads, or a getter and perhaps a setter.
  std::vector<Overload> overloads;
  Overload getter;
  Overload setter;
};

struct ClassInfo {
  Member& Declare(const std::string& memberName, bool isStatic);

  std::string name;
  const ClassInfo* base = nullptr;
  bool (*isInstance)(const Object&) = nullptr;
  // Operations such as "__index" and the constructor, "__call", are members too.
  std::map<std::string, Member, std::less<>> instanceMembers;
  std::map<std::string, Member, std::less<>> staticMembers;
};

class ClassRegistry {
 public:
  static ClassRegistry& Of(lua_State* lua);

  // A class may be extended or derived from before it is declared.
  ClassInfo& Named(const std::type_info& type);
  ClassInfo& Toolbox(const std::string& name);
  // The nearest of its classes that is declared.
  const ClassInfo& ClassOf(const Object& object);
  const std::deque<ClassInfo>& Classes() const { return classes_; }

  void PushClassTable(lua_State* lua, const ClassInfo& info);
  void PushObject(lua_State* lua, const ObjectRef& object);

  // The member as `info` has it, the overloads of its bases included. Null when there is none.
  const Member* Resolve(const ClassInfo& info, std::string_view name, bool isStatic);

 private:
  void PushMetatable(lua_State* lua, const ClassInfo& info);

  std::deque<ClassInfo> classes_;
  std::unordered_map<std::type_index, ClassInfo*> declared_;
  std::unordered_map<std::type_index, const ClassInfo*> nearestDeclared_;
  std::map<std::tuple<const ClassInfo*, bool, std::string>, Member> resolved_;
};

// For an error message: "nil", "a string", "Image", "a destroyed Image".
std::string DescribeValue(lua_State* lua, int index);

}  // namespace brenix
