// What answers in the Java side's place on a desktop. Login and payment are simulated, and say so in the log; the
// clipboard, the free space and the warning dialog are real. It plays a build whose platform SDK is switched off.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/java_bridge.h"

namespace brenix {

class DesktopJavaSide : public JavaSide, public Object {
 public:
  DesktopJavaSide();

  Value CallActivity(const std::string& method, const ValueList& arguments) override;
  Value CallHelper(const std::string& className, const std::string& method, const ValueList& arguments) override;

 private:
  // One action that waits for its moment of real time. A second replaces it.
  struct Alarm {
    void Set(double seconds, std::function<void()> then);
    void Poll();

    double due = 0;
    std::function<void()> action;
  };

  bool Perform(const std::string& method, const ValueList& arguments);
  void Answer(const std::string& callback, std::string text = {}) const;
  void ShowWarning(const ValueList& arguments);

  // What "_init" was told.
  std::string receiver_;
  std::string onLogin_;
  std::string onPaid_;
  std::string onLogout_;
  std::string deviceId_;

  bool pushOpened_ = false;
  Alarm confirmation_;
  Alarm relaunch_;
};

// The side that is installed in the bridge. Where none is, the desktop's.
std::shared_ptr<JavaSide> CurrentJavaSide();

}  // namespace brenix
