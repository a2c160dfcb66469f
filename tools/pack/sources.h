// The files of a content folder, and the naming of the one that a fault was found in.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace brenix {

// Bytes by relative path, which keeps every walk over them in one order.
using Files = std::map<std::string, std::string>;

// All that lies below a folder of `content`, by the path from `content`. Hidden files are left out.
Files ReadSources(const std::filesystem::path& content, std::string_view folder);

// Takes the files whose paths begin so out of `files`.
Files TakeFolder(Files& files, const std::string& prefix);

class SourceError : public Error {
 public:
  SourceError(std::string_view path, std::string_view reason) : Error(fmt::format("{}: {}", path, reason)) {}
};

// A failure of `action` is reported as a fault in that file, unless it already names one.
template <class Action>
auto InFile(std::string_view path, const Action& action) {
  try {
    return action();
  } catch (const SourceError&) {
    throw;
  } catch (const std::exception& error) {
    throw SourceError(path, error.what());
  }
}

}  // namespace brenix
