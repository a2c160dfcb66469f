/*
 * Builds the paths of the folders and files in which bundles and downloads are kept. Updated
 * bundles lie in a subfolder of the data folder named after the running platform, while those in
 * the package folder have no such level. Both kinds of bundle path go through one check, so a name
 * that cannot be joined safely ends in a failure and not in a path.
 */
#include "content/bundles/resource_settings.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace brenix::ResourceSettings {
namespace {

std::string PathInside(std::string_view folder, std::string_view bundleName) {
  auto path = SafeJoin(folder, bundleName);
  if (!path) Fail("\"{}\" is no bundle name", bundleName);
  return std::move(*path);
}

}  // namespace

std::string GetPlatform(brenix::Platform platform) {
  switch (platform) {
    case Platform::Android: return "Android";
    case Platform::IOS: return "iOS";
    case Platform::OSX: return "OSX";
    case Platform::Windows: return "Windows";
    case Platform::WebGL: return "WebGL";
    case Platform::WSAPlayer: return "WSAPlayer";
  }
  // Reached only by a value outside the cases above.
  return {};
}

std::string Platform() { return GetPlatform(Device::Current().platform); }

std::string LocalResPath() { return PackageFolder() + "/"; }
std::string ResRoot() { return DataFolder() + "/" + Platform(); }
std::string ResUnzipPath() { return ResRoot(); }
std::string DownloadPath() { return DataFolder() + "/download"; }
std::string BackUpdatePath() { return DataFolder() + "/backdownload"; }

std::string GetBundlePath(std::string_view bundleName) { return PathInside(ResRoot(), bundleName); }
std::string GetLocalBundlePath(std::string_view bundleName) { return PathInside(PackageFolder(), bundleName); }

std::string fileName(std::string_view fullPath) { return std::string(AfterLast(fullPath, '/')); }

}  // namespace brenix::ResourceSettings
