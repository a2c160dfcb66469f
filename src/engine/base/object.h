// The roots of everything that scripts can hold, and the references that can outlive what they refer to.
//
// Scene objects and components are owned by the scene and referred to by Handle. Everything else, assets included, is
// shared by std::shared_ptr.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace brenix {

class Object;

// A type's name without its namespace.
std::string TypeNameOf(const std::type_info& type);

// What the handles of one object share. It outlives the object, and so identifies it for as long as anyone asks.
class Anchor {
 public:
  Anchor() = default;
  explicit Anchor(const Object& object);
  Anchor(const Anchor& other) : cell_(other.cell_) {
    if (cell_) ++cell_->users;
  }
  Anchor(Anchor&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Anchor& operator=(Anchor other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Anchor() {
    if (cell_ && --cell_->users == 0) delete cell_;
  }

  bool IsAlive() const { return cell_ && cell_->alive; }
  const void* Identity() const { return cell_; }

 private:
  friend class Object;
  struct Cell {
    bool alive;
    int users;
  };
  Cell* cell_ = nullptr;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  // A copy is a new object: handles stay with the original.
  Object(const Object& other) : enable_shared_from_this(other) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { MarkDestroyed(); }

  bool IsAlive() const { return alive_; }
  std::string TypeName() const { return TypeNameOf(typeid(*this)); }

 protected:
  void MarkDestroyed();

 private:
  friend class Anchor;
  mutable Anchor anchor_;
  bool alive_ = true;
};

template <class T>
concept NativeObject = std::derived_from<T, Object>;

// A share in an object that a std::shared_ptr already owns.
template <class T>
std::shared_ptr<T> ShareOf(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

[[noreturn]] void FailOnDeadHandle(bool wasSet);

// A weak reference: false once its object is destroyed, and an error to follow after that.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* object) : object_(object), anchor_(object ? Anchor(*object) : Anchor()) {}
  template <std::derived_from<T> U>
  Handle(U& object) : Handle(&object) {}
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : object_(other.Get()), anchor_(other.GetAnchor()) {}
  Handle(T* object, Anchor anchor) : object_(object), anchor_(std::move(anchor)) {}

  T* Get() const { return anchor_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return anchor_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!anchor_.IsAlive()) FailOnDeadHandle(Identity() != nullptr);
    return *object_;
  }

  // Stays the same after the object is destroyed, so a handle can key a map.
  const void* Identity() const { return anchor_.Identity(); }
  const Anchor& GetAnchor() const { return anchor_; }
  // Where the object lies or lay, good only for asking for its memory ahead of use.
  const void* Address() const { return object_; }

  bool operator==(const Handle& other) const { return Identity() == other.Identity(); }
  bool operator==(const T* object) const { return Get() == object; }
  bool operator==(std::nullptr_t) const { return !anchor_.IsAlive(); }
  bool operator<(const Handle& other) const { return std::less<>()(Identity(), other.Identity()); }

 private:
  T* object_ = nullptr;
  Anchor anchor_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <NativeObject T>
Handle(T&) -> Handle<T>;

// A reference to any object, as a Value or a script holds it: a share in a shared object, a handle to any other.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(Object* object) : handle_(object), share_(object ? object->weak_from_this().lock() : nullptr) {}
  explicit ObjectRef(const Handle<Object>& handle) : ObjectRef(handle.Get()) { handle_ = handle; }

  Object* Get() const { return handle_.Get(); }
  const Handle<Object>& GetHandle() const { return handle_; }
  const void* Identity() const { return handle_.Identity(); }
  bool operator==(const ObjectRef& other) const { return handle_ == other.handle_; }

 private:
  Handle<Object> handle_;
  std::shared_ptr<Object> share_;
};

// A named object that can be destroyed while others still refer to it: a scene object, a component or an asset.
class EngineObject : public Object {
 public:
  EngineObject() = default;
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;

  // Destroying twice is harmless. Memory stays until the frame has ended.
  virtual void DestroyNow() = 0;
  void DestroyAtFrameEnd();
};

// A texture, a sound, a template: shared by std::shared_ptr, but dead to all its users once destroyed or unloaded.
class Asset : public EngineObject {
 public:
  const std::string& Name() const final { return name_; }
  void SetName(std::string name) final { name_ = std::move(name); }
  void DestroyNow() final;

 private:
  // Gives up the asset's contents.
  virtual void OnDestroy() {}

  std::string name_;
};

}  // namespace brenix

template <class T>
struct std::hash<brenix::Handle<T>> {
  size_t operator()(const brenix::Handle<T>& handle) const { return hash<const void*>()(handle.Identity()); }
};
