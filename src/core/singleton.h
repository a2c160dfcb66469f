// The bases of all managers. Each comes into being when it is first asked for, and the application keeps the record.
#pragma once

#include <memory>
#include <string>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace brenix {

// A type's name as scripts know it.
template <class T>
std::string FullTypeName() {
  return "Client.Library." + TypeNameOf(typeid(T));
}

template <class T>
class MultiObjectsOfSingletonBehaviourCreated : public Error {
 public:
  MultiObjectsOfSingletonBehaviourCreated()
      : Error("Multi objects of Singleton Behaviour " + FullTypeName<T>() + " has been Created.") {}

  // A second object is reported, not refused.
  static void Check() {
    const size_t count = Scene::Current().FindAll<T>().size();
    if (count < 2) return;
    Log::Error("Multi objects of singleton behaviour type {} has been created.Count:{}", FullTypeName<T>(), count);
  }
};

// A manager that lives on a scene object of its own, kept across scenes. Once destroyed, it is made anew on next use.
template <class T>
class SingletonBehaviour : public Behaviour {
 public:
  static T& instance() {
    Handle<T>& recorded = Shared<Record>().instance;
    if (!recorded) recorded = SceneObject::Create("__" + TypeNameOf(typeid(T))).template AddComponent<T>();
    return *recorded;
  }

  // Null instead of a new manager.
  static T* Existing() { return Shared<Record>().instance.Get(); }

  // The reset that a relaunch asks for.
  virtual void Clear() {}

 protected:
  // The manager is not on record yet, so this must not ask for `instance()`.
  virtual void AfterAwake() {}

 private:
  friend T;
  SingletonBehaviour() = default;

  struct Record {
    Handle<T> instance;
  };

  void OnCreate() final {
    MultiObjectsOfSingletonBehaviourCreated<T>::Check();
    Owner().KeepAcrossScenes();
    AfterAwake();
  }
};

// A manager that is plain data and lives as long as the application.
template <class T>
class SingletonScriptable : public Object {
 public:
  static T& instance() {
    std::shared_ptr<T>& recorded = Shared<Record>().instance;
    if (!recorded) {
      recorded = std::make_shared<T>();
      static_cast<SingletonScriptable&>(*recorded).AfterCreate();
    }
    return *recorded;
  }

  static void Init() { instance(); }

  // The reset that a relaunch asks for.
  virtual void Clear() {}

 protected:
  virtual void AfterCreate() {}

 private:
  friend T;
  SingletonScriptable() = default;

  struct Record {
    std::shared_ptr<T> instance;
  };
};

}  // namespace brenix
