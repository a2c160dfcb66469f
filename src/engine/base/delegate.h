// Callbacks that can be compared, so that whoever subscribed can unsubscribe, and lists of them.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace brenix {

struct CallbackIdentity {
  const void* receiver = nullptr;
  const void* operation = nullptr;
  bool operator==(const CallbackIdentity&) const = default;
};

template <class Signature>
class Delegate;

// Two delegates are equal when they are copies of each other, or when their callables name the same Identity().
// Calling an empty one does nothing and answers the default.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}
  template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F callable) : target_(new Holder<F>(std::move(callable))) {}

  R operator()(Args... args) const {
    // The call may destroy this delegate.
    const auto target = target_;
    return target ? target->Call(std::forward<Args>(args)...) : R();
  }

  explicit operator bool() const { return target_ != nullptr; }
  CallbackIdentity Identity() const { return target_ ? target_->Identity() : CallbackIdentity{}; }
  bool operator==(const Delegate& other) const { return Identity() == other.Identity(); }

  // The callable, when it is an F.
  template <class F>
  const F* As() const {
    const auto* holder = dynamic_cast<const Holder<F>*>(target_.get());
    return holder ? &holder->callable : nullptr;
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;
    virtual CallbackIdentity Identity() const = 0;
  };

  template <class F>
  struct Holder final : Target {
    explicit Holder(F function) : callable(std::move(function)) {}
    R Call(Args... args) override { return static_cast<R>(callable(std::forward<Args>(args)...)); }
    CallbackIdentity Identity() const override {
      if constexpr (requires { callable.Identity(); }) {
        return callable.Identity();
      } else {
        return {.operation = this};
      }
    }
    F callable;
  };

  std::shared_ptr<Target> target_;
};

template <auto Operation>
inline constexpr char kOperationTag = 0;

template <auto Method, class T>
struct BoundMethod {
  template <class... Args, class R = std::invoke_result_t<decltype(Method), T&, Args...>>
  R operator()(Args&&... args) const {
    return receiver ? ((*receiver).*Method)(std::forward<Args>(args)...) : R();
  }
  CallbackIdentity Identity() const { return {receiver.Identity(), &kOperationTag<Method>}; }

  Handle<T> receiver;
};

template <auto Function>
struct BoundFunction {
  template <class... Args>
  std::invoke_result_t<decltype(Function), Args...> operator()(Args&&... args) const {
    return Function(std::forward<Args>(args)...);
  }
  CallbackIdentity Identity() const { return {.operation = &kOperationTag<Function>}; }
};

// `Bind<&View::OnClick>(this)`: equal to every other binding of that method and receiver, and silent once the receiver
// is destroyed.
template <auto Method, class T>
BoundMethod<Method, T> Bind(T* receiver) {
  return {receiver};
}

template <auto Function>
BoundFunction<Function> Bind() {
  return {};
}

// Makes a lambda that captures `owner` safe to keep: it is skipped once the owner is destroyed.
template <class F>
auto WhileAlive(const Object* owner, F callable) {
  return [anchor = Anchor(*owner),
          callable = std::move(callable)]<class... Args>(Args&&... args) mutable -> std::invoke_result_t<F&, Args...> {
    using Result = std::invoke_result_t<F&, Args...>;
    return anchor.IsAlive() ? callable(std::forward<Args>(args)...) : Result();
  };
}

// Listeners, called in the order they were added. Changes made during a call count from the next call on.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  // Replaces all listeners.
  Event& operator=(Listener listener) {
    RemoveAllListeners();
    AddListener(std::move(listener));
    return *this;
  }

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveListener(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  void RemoveAllListeners() { listeners_.clear(); }

  bool HasListener(const Listener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
  }
  explicit operator bool() const { return !listeners_.empty(); }

  void operator()(Args... args) const {
    if (listeners_.size() == 1) return listeners_.front()(args...);
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace brenix
