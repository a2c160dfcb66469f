// The way to the app's Java side and back: calls by name go out at once, and answers come back as named messages to a
// scene object, on the main thread. The application owns it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace brenix {

// What answers the calls. An unknown name is an error to the caller.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual Value CallActivity(const std::string& method, const ValueList& arguments) = 0;
  // A static method of a helper class, which is named in full.
  virtual Value CallHelper(const std::string& className, const std::string& method, const ValueList& arguments) = 0;
};

class JavaBridge {
 public:
  JavaBridge();

  static JavaBridge& Current();

  // Null until one is installed.
  const std::shared_ptr<JavaSide>& Side() const { return side_; }
  void Install(std::shared_ptr<JavaSide> side) { side_ = std::move(side); }

  // From any thread. The object gets the message, with the text as its argument, when the next frame begins.
  void Post(std::string objectName, std::string message, std::string text = {});

 private:
  struct Answer {
    std::string objectName;
    std::string message;
    std::string text;
  };

  void Deliver();

  std::shared_ptr<JavaSide> side_;
  std::mutex mutex_;
  std::vector<Answer> answers_;
};

}  // namespace brenix
