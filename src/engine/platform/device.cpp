/*
 * Fills the device's fields once from SDL, ICU and the system's own calls, and carries out its few
 * requests. Current hands out the shared device, whereas the list of memory keepers is a static
 * apart from it.
 */
#include "engine/platform/device.h"

#include <array>
#include <cstdlib>

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/md5.h"
#include "engine/platform/files.h"

namespace brenix {
namespace {

std::string SystemLanguage() {
  const std::string_view locale = uloc_getDefault();
  // Chinese is told apart by script or region, which the language name alone would not show:
  // "zh_Hant_HK" and "zh_TW" are traditional, "zh_CN" is simplified.
  if (locale.starts_with("zh")) {
    for (const char* mark : {"Hant", "TW", "HK", "MO"}) {
      if (locale.find(mark) != locale.npos) return "ChineseTraditional";
    }
    return "ChineseSimplified";
  }
  // Zeroed and filled to one less than their size, so both texts end in a null even when cut.
  std::array<UChar, ULOC_FULLNAME_CAPACITY> wide{};
  std::array<char, ULOC_FULLNAME_CAPACITY> name{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getDisplayLanguage(uloc_getDefault(), "en", wide.data(), wide.size() - 1, &status);
  // ICU calls do nothing once the status holds a failure, so one check after both is enough.
  u_strToUTF8(name.data(), name.size() - 1, nullptr, wide.data(), -1, &status);
  return U_SUCCESS(status) && name.front() ? name.data() : "English";
}

// A desktop's networks all count as local, loopback included, since the server may be on this machine.
Reachability SystemReachability() {
  ifaddrs* interfaces = nullptr;
  // A failed query counts as no network.
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  bool anyUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyUp |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return anyUp ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void OpenInBrowser(const std::string& url) {
  if (Application::Current().Settings().headless) return Log::Info("With a display, this would open {}", url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

Device::Device()
    : memoryMegabytes(SDL_GetSystemRAM()),
      systemLanguage(SystemLanguage()),
      reachability(SystemReachability()),
      openUrl(OpenInBrowser) {
  // Zeroed, so that the fields are empty texts if uname fails.
  utsname system{};
  uname(&system);
  // Must be set before the identifier, which hashes it in; otherwise machines without a readable
  // id would all share one identifier.
  name = system.nodename;
  model = system.machine;
  operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  // Hashed, because the machine's own id must not leave it.
  identifier = Md5Hex("brenix:" + ReadFile("/etc/machine-id").value_or("") + name);
}

Device& Device::Current() { return Shared<Device>(); }

void Device::SetKeepsScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Device::ReleaseFreedMemory() {
  // The keepers go first, so that what they free into the C library's heap can still be trimmed by
  // the next line.
  FreedMemoryKeepers()();
  malloc_trim(0);
}

// A static of its own, made before the first that joins it and so destroyed after the last.
Event<>& Device::FreedMemoryKeepers() {
  static Event<> keepers;
  return keepers;
}

}  // namespace brenix
