// How the code refuses a call: with an exception whose text a person can act on. The binder turns it into a Lua error.
#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace brenix {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace brenix
