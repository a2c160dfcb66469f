/*
 * Lets Lua scripts use native objects and classes through metatables. An object crosses as a
 * userdata box and a class as a table; their metamethods look a name up in ClassInfo, pick an
 * overload and run it inside Run, which turns exceptions into Lua errors. Upvalues and caches hold
 * ClassInfo and Member entries by address, so these must not move while the Lua state lives.
 * Merged overloads and the class chosen for a native type are remembered as well, so declarations
 * belong before the first use by a script.
 */
#include "script/binding/class_registry.h"

#include <cstdlib>
#include <new>

#include "script/lua_state.h"

namespace brenix {
namespace {

// A native object as Lua holds it.
struct Box {
  const void* mark;
  const ClassInfo* info;
  ObjectRef object;
};

// Their addresses serve as a mark and as a key of the registry.
constexpr char kBoxMark = 0;
constexpr char kBoxesKey = 0;

// The upvalues of every metamethod.
constexpr int kInfoUpvalue = lua_upvalueindex(1);
constexpr int kCacheUpvalue = lua_upvalueindex(2);

Box* ToBox(lua_State* lua, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(lua, index));
  // The length is tested before the mark is read, so that smaller userdata is not read past its
  // end. Light userdata has length 0 and fails as well.
  return box && lua_rawlen(lua, index) == sizeof(Box) && box->mark == &kBoxMark ? box : nullptr;
}

// lua_error leaves by a jump that may skip destructors, so the message lives in an inner block and
// is gone before the jump. Each handler pushes a prefix, and the text goes on top for lua_concat
// to join the two.
int Run(lua_State* lua, const char* title, bool hasSelf, int (*action)(lua_State*, const void*), const void* context) {
  {
    std::string message;
    try {
      return action(lua, context);
    } catch (const ScriptError& error) {
      lua_pushliteral(lua, "");
      message = error.what();
    } catch (const ArgumentError& error) {
      // Lua counts the object as argument 1. In a method, index 2 is therefore reported as
      // argument 1, and index 1 as self.
      const int position = error.index - (hasSelf ? 1 : 0);
      message =
          fmt::format("{}: {}: {}", title, position ? fmt::format("argument {}", position) : "self", error.what());
      luaL_where(lua, 1);
    } catch (const std::exception& error) {
      message = fmt::format("{}: {}", title, error.what());
      luaL_where(lua, 1);
    }
    Lua<std::string>::Push(lua, message);
  }
  lua_concat(lua, 2);
  return lua_error(lua);
}

int Run(lua_State* lua, const Member& member, const Overload& overload) {
  return Run(lua, member.title.c_str(), !member.isStatic, overload.call, overload.function.data());
}

// Of those that the arguments fit: the nearest in number, rather too many parameters than too few, then the best fit,
// then the first. When none fits, the nearest in number, which will say what is wrong.
const Overload& Choose(lua_State* lua, const std::vector<Overload>& overloads) {
  const int count = lua_gettop(lua);
  const Overload* best = nullptr;
  std::tuple<bool, bool, int, int> bestRank;
  for (const Overload& overload : overloads) {
    const int arity = static_cast<int>(overload.parameters.size());
    bool fits = true;
    int exact = 0;
    for (int i = 0; i < arity && fits; ++i) {
      const Fit fit = overload.parameters[i](lua, i + 1);
      fits = fit != Fit::None;
      exact += fit == Fit::Exact;
    }
    // Dropping arguments is no way to fit when another overload has room for them.
    const std::tuple rank(arity >= count, fits, -std::abs(arity - count), exact);
    // Ranks compare from left to right. With two arguments, a fitting overload of three parameters
    // beats a fitting one of one, though both are one off. A tie keeps the earlier overload.
    if (!best || rank > bestRank) std::tie(best, bestRank) = std::tuple(&overload, rank);
  }
  return *best;
}

int Call(lua_State* lua, const Member& member) {
  return Run(lua, member, member.overloads.size() == 1 ? member.overloads.front() : Choose(lua, member.overloads));
}

const ClassInfo& InfoOf(lua_State* lua) { return *static_cast<const ClassInfo*>(lua_touserdata(lua, kInfoUpvalue)); }

const Member* Find(lua_State* lua, std::string_view name, bool isStatic) {
  return ClassRegistry::Of(lua).Resolve(InfoOf(lua), name, isStatic);
}

// Pushes what the key at 2 names: a function, the address of a property, or nil. Answers its Lua type.
int PushMember(lua_State* lua, bool isStatic) {
  lua_pushvalue(lua, 2);
  const int cached = lua_rawget(lua, kCacheUpvalue);
  // A key that is no string, as in object[3], is left to the indexer. Names that are not found are
  // not cached, and are looked up again each time.
  if (cached != LUA_TNIL || lua_type(lua, 2) != LUA_TSTRING) return cached;
  const Member* member = Find(lua, lua_tostring(lua, 2), isStatic);
  // An operation can also be called through its class, with the object first.
  if (!member && isStatic) member = Find(lua, lua_tostring(lua, 2), false);
  // A property needs an object, so through the class only operations are found:
  // Slider.Fill(slider) works, while Slider.value counts as missing. The nil from the cache is
  // still on the stack as the result.
  if (!member || (member->isStatic != isStatic && member->overloads.empty())) return LUA_TNIL;

  lua_pop(lua, 1);
  lua_pushlightuserdata(lua, const_cast<Member*>(member));
  if (!member->overloads.empty()) {
    const auto call = [](lua_State* state) {
      return Call(state, *static_cast<const Member*>(lua_touserdata(state, lua_upvalueindex(1))));
    };
    lua_pushcclosure(lua, call, 1);
  }
  lua_pushvalue(lua, 2);
  lua_pushvalue(lua, -2);
  lua_rawset(lua, kCacheUpvalue);
  return lua_type(lua, -1);
}

template <bool IsStatic>
int Index(lua_State* lua) {
  const int type = PushMember(lua, IsStatic);
  if (type == LUA_TFUNCTION) return 1;
  if (type == LUA_TLIGHTUSERDATA) {
    const auto& property = *static_cast<const Member*>(lua_touserdata(lua, -1));
    return Run(lua, property, property.getter);
  }
  const Member* indexer = Find(lua, "__index", IsStatic);
  if (!indexer) return 1;
  lua_settop(lua, 2);
  return Call(lua, *indexer);
}

template <bool IsStatic>
int NewIndex(lua_State* lua) {
  const int type = PushMember(lua, IsStatic);
  // Null for nil and for a function, so only a property gets past the test below.
  const auto* property = static_cast<const Member*>(lua_touserdata(lua, -1));
  lua_settop(lua, 3);
  if (property && property->setter.call) {
    lua_remove(lua, 2);
    if (IsStatic) lua_remove(lua, 1);
    return Run(lua, *property, property->setter);
  }
  // The indexer is tried just for names that nothing declares. Assigning to a method, or to a
  // property without a setter, is refused.
  if (const Member* indexer = type == LUA_TNIL ? Find(lua, "__newindex", IsStatic) : nullptr)
    return Call(lua, *indexer);
  const char* reason = type == LUA_TNIL ? "there is no such member" : "it cannot be assigned";
  return luaL_error(lua, "%s.%s: %s", InfoOf(lua).name.c_str(), luaL_tolstring(lua, 2, nullptr), reason);
}

int Construct(lua_State* lua) {
  // Looks in the class itself and not in its bases, so a constructor is not inherited.
  const auto found = InfoOf(lua).staticMembers.find("__call");
  if (found == InfoOf(lua).staticMembers.end())
    return luaL_error(lua, "%s cannot be constructed", InfoOf(lua).name.c_str());
  lua_remove(lua, 1);
  return Call(lua, found->second);
}

// Find reads the upvalues of the running function, so this works only when called straight from a
// metamethod.
int Operate(lua_State* lua, const char* operation) {
  const Member* member = Find(lua, operation, false);
  return member ? Call(lua, *member) : luaL_error(lua, "%s has no %s", InfoOf(lua).name.c_str(), operation);
}

int Pairs(lua_State* lua) {
  Operate(lua, "__pairs");
  // The table that the operation answered goes above next, and pairs fills the missing third
  // result with nil, which starts the walk at the beginning.
  lua_getglobal(lua, "next");
  lua_insert(lua, -2);
  return 2;
}

int ToText(lua_State* lua) {
  const Object* object = ToBox(lua, 1)->object.Get();
  // A destroyed object is only described, since its ToString has nothing to run on.
  if (object && Find(lua, "ToString", false)) return Operate(lua, "ToString");
  const auto* named = dynamic_cast<const EngineObject*>(object);
  return PushResults(lua, DescribeValue(lua, 1) + (named ? " \"" + named->Name() + "\"" : ""));
}

// Empties the box instead of destroying it, since another finalizer may still reach it.
int Collect(lua_State* lua) {
  ToBox(lua, 1)->object = {};
  return 0;
}

void PushMetamethods(lua_State* lua, const ClassInfo& info, const luaL_Reg* metamethods) {
  lua_newtable(lua);
  lua_pushlightuserdata(lua, const_cast<ClassInfo*>(&info));
  lua_newtable(lua);
  luaL_setfuncs(lua, metamethods, 2);
  // Out of the scripts' reach, the metamethods can trust their first argument.
  for (const char* field : {"__metatable", "__name"}) {
    // __metatable makes getmetatable answer the name and setmetatable fail.
    Lua<std::string>::Push(lua, info.name);
    lua_setfield(lua, -2, field);
  }
}

int Depth(const ClassInfo* info) { return info ? 1 + Depth(info->base) : 0; }

}  // namespace

Member& ClassInfo::Declare(const std::string& memberName, bool isStatic) {
  Member& member = (isStatic ? staticMembers : instanceMembers)[memberName];
  // In the class Slider, "Fill" is reported as "Slider.Fill", but "__call" as plain "Slider".
  member.title = memberName.starts_with("__") ? name : name + "." + memberName;
  member.isStatic = isStatic;
  return member;
}

ClassRegistry& ClassRegistry::Of(lua_State* lua) { return LuaState::Of(lua).Classes(); }

ClassInfo& ClassRegistry::Named(const std::type_info& type) {
  ClassInfo*& info = declared_[type];
  // A base may be asked for before it is declared. Until then its entry has the type's name and no
  // isInstance, so ClassOf passes over it.
  if (!info) info = &classes_.emplace_back(ClassInfo{.name = TypeNameOf(type)});
  return *info;
}

ClassInfo& ClassRegistry::Toolbox(const std::string& name) {
  for (ClassInfo& info : classes_) {
    // The name may be that of a class, whose static side is then added to.
    if (info.name == name) return info;
  }
  return classes_.emplace_back(ClassInfo{.name = name});
}

void ClassRegistry::PushClassTable(lua_State* lua, const ClassInfo& info) {
  static constexpr luaL_Reg kMetamethods[] = {
      {"__index", Index<true>}, {"__newindex", NewIndex<true>}, {"__call", Construct}, {}};
  lua_newtable(lua);
  PushMetamethods(lua, info, kMetamethods);
  lua_setmetatable(lua, -2);
}

void ClassRegistry::PushObject(lua_State* lua, const ObjectRef& object) {
  if (lua_rawgetp(lua, LUA_REGISTRYINDEX, &kBoxesKey) == LUA_TNIL) {
    lua_pop(lua, 1);
    lua_newtable(lua);
    // Weak values let a box be collected once scripts drop it. While it lives, the same object
    // gives the same userdata, so == holds.
    Lua<std::map<std::string, std::string>>::Push(lua, {{"__mode", "v"}});
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kBoxesKey);
  }
  // Without a box and without a living object, the nil stays and is the result.
  if (lua_rawgetp(lua, -1, object.Identity()) == LUA_TNIL && object.Get()) {
    lua_pop(lua, 1);
    const ClassInfo& info = ClassOf(*object.Get());
    new (lua_newuserdatauv(lua, sizeof(Box), 0)) Box{&kBoxMark, &info, object};
    // The metatable comes after the construction, so that Collect never meets an unbuilt box.
    PushMetatable(lua, info);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, -3, object.Identity());
  }
  lua_remove(lua, -2);
}

const Member* ClassRegistry::Resolve(const ClassInfo& info, std::string_view name, bool isStatic) {
  const auto& members = isStatic ? info.staticMembers : info.instanceMembers;
  const auto own = members.find(name);
  const Member* inherited = info.base ? Resolve(*info.base, name, isStatic) : nullptr;
  if (own == members.end()) return inherited;
  // A property hides what it inherits, but operations add up: an own Show(int) and an inherited
  // Show() give a list of both, the own one first, which wins a tie in Choose.
  if (!inherited || own->second.overloads.empty()) return &own->second;
  const auto [merged, isNew] = resolved_.try_emplace({&info, isStatic, std::string(name)}, own->second);
  std::vector<Overload>& overloads = merged->second.overloads;
  if (isNew) overloads.insert(overloads.end(), inherited->overloads.begin(), inherited->overloads.end());
  return &merged->second;
}

const ClassInfo& ClassRegistry::ClassOf(const Object& object) {
  const ClassInfo*& nearest = nearestDeclared_[typeid(object)];
  if (nearest) return *nearest;
  nearest = &Named(typeid(Object));
  for (const ClassInfo& info : classes_) {
    // Along a chain of Object, Selectable and Slider the depths are 1, 2 and 3, so an undeclared
    // subclass of Slider is treated as a Slider. At equal depth the later entry wins.
    if (info.isInstance && info.isInstance(object) && Depth(&info) >= Depth(nearest)) nearest = &info;
  }
  // A class's own entry wins, whatever base it was declared with.
  const auto own = declared_.find(typeid(object));
  if (own != declared_.end() && own->second->isInstance) nearest = own->second;
  return *nearest;
}

void ClassRegistry::PushMetatable(lua_State* lua, const ClassInfo& info) {
  static constexpr luaL_Reg kMetamethods[] = {{"__index", Index<false>},
                                              {"__newindex", NewIndex<false>},
                                              {"__call", [](lua_State* state) { return Operate(state, "__call"); }},
                                              {"__len", [](lua_State* state) { return Operate(state, "__len"); }},
                                              {"__pairs", Pairs},
                                              {"__tostring", ToText},
                                              {"__gc", Collect},
                                              {}};
  if (lua_rawgetp(lua, LUA_REGISTRYINDEX, &info) != LUA_TNIL) return;
  lua_pop(lua, 1);
  PushMetamethods(lua, info, kMetamethods);
  lua_pushvalue(lua, -1);
  lua_rawsetp(lua, LUA_REGISTRYINDEX, &info);
}

const ObjectRef* ToObjectRef(lua_State* lua, int index) {
  const Box* box = ToBox(lua, index);
  // Points into the userdata, so it holds only while Lua keeps the value alive.
  return box ? &box->object : nullptr;
}

void PushObject(lua_State* lua, const ObjectRef& object) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  ClassRegistry::Of(lua).PushObject(lua, object);
}

int CallForScript(lua_State* lua, const char* member, int (*action)(lua_State*, const void*), const void* context) {
  return Run(lua, member, false, action, context);
}

std::string DescribeValue(lua_State* lua, int index) {
  if (const Box* box = ToBox(lua, index)) return (box->object.Get() ? "" : "a destroyed ") + box->info->name;
  return lua_isnoneornil(lua, index) ? "nil" : fmt::format("a {}", luaL_typename(lua, index));
}

}  // namespace brenix
