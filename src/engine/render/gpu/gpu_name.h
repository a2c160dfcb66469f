// Owns one OpenGL object. Assets may outlive the window, so a name knows whether its context still exists: it is
// empty from then on, and its owner makes the object anew in the next window.
#pragma once

#include <memory>
#include <utility>

namespace brenix {

// Lives exactly as long as one OpenGL context.
using ContextLife = std::weak_ptr<const void>;

class GpuName {
 public:
  using Deleter = void (*)(unsigned name);

  GpuName() = default;
  GpuName(ContextLife context, unsigned name, Deleter deleter)
      : context_(std::move(context)), name_(name), deleter_(deleter) {}
  GpuName(GpuName&& other) noexcept = default;
  GpuName& operator=(GpuName&& other) noexcept {
    std::swap(context_, other.context_);
    std::swap(name_, other.name_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~GpuName() {
    if (*this) deleter_(name_);
  }

  explicit operator bool() const { return !context_.expired(); }
  unsigned operator*() const { return name_; }

 private:
  ContextLife context_;
  unsigned name_ = 0;
  Deleter deleter_ = nullptr;
};

}  // namespace brenix
