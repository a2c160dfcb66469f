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

// A file could not be written because the disk, or the room that the process may use on it, is full.
class DiskFullError : public Error {
 public:
  using Error::Error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace brenix
