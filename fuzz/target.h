// What the fuzz targets share. Each source file of this folder is a target that defines Fuzz(); it starts from the
// inputs in seeds/NAME, when there are any.
#pragma once

#include <exception>
#include <source_location>
#include <string_view>

#include "engine/base/application.h"

namespace brenix {

// The log is silenced meanwhile. An exception that escapes is a finding.
void Fuzz(std::string_view input);

// Ends the run with a finding unless the condition holds.
void Require(bool condition, std::source_location place = std::source_location::current());

// For what may refuse its input by throwing. False when it did.
bool Accepts(const auto& action) {
  try {
    action();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// For a headless application on empty folders, with a clock that stands still.
ApplicationSettings EmptyGame();

}  // namespace brenix
