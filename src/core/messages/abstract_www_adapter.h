// One web transfer as an HTTP channel sees it: what the `wwwPost` hook answers.
#pragma once

#include <optional>
#include <string>

#include "engine/base/object.h"

namespace brenix {

class AbstractWWWAdapter : public Object {
 public:
  // Releases the transfer, finished or not. A second call is harmless.
  virtual void Dispose() = 0;
  virtual bool isDone() const = 0;
  // Of the download, from 0 to 1.
  virtual float progress() const = 0;
  virtual std::string bytes() const = 0;
  // Nothing unless the transfer failed.
  virtual std::optional<std::string> error() const = 0;
};

}  // namespace brenix
