// What the game may know and ask of the machine it runs on. The application owns it.
#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace brenix {

enum class Platform { Android, IOS, OSX, Windows, WebGL, WSAPlayer };
enum class DeviceType { Handheld, Desktop };
enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

// Its fields are read from the system once, and can be overwritten to play another device.
struct Device {
  Device();

  static Device& Current();

  // A desktop counts as the Android player.
  Platform platform = Platform::Android;
  DeviceType type = DeviceType::Desktop;
  // Stable on one machine, and of no use to anyone outside the game.
  std::string identifier;
  std::string name;
  std::string model;
  std::string operatingSystem;
  int memoryMegabytes = 0;
  // In English: "English", "French", "ChineseSimplified", "ChineseTraditional".
  std::string systemLanguage;
  Reachability reachability = Reachability::NotReachable;
  bool multiTouch = true;

  // Hands an address to the system's browser, through no shell. Headless, it is only logged.
  Delegate<void(const std::string& url)> openUrl;

  void SetKeepsScreenAwake(bool awake);

  // Hands freed memory back to the system: what those in `FreedMemoryKeepers` keep for reuse, such as the interpreter,
  // and what the C library will give back of its heaps (`window.cpp` says what it keeps). Main thread only, since each
  // keeper gives back on the calling thread and the interpreter's heap has no lock; it is called by scripts and by the
  // routines of the asset cache and of the update, all of which run in the frame.
  static void ReleaseFreedMemory();
  // Those who keep freed memory for reuse, each of which gives it back when called. The process has one such list and
  // the device none, so that joining it needs no application and makes no device; whoever joins it leaves it before
  // going. Main thread only.
  static Event<>& FreedMemoryKeepers();
};

}  // namespace brenix
