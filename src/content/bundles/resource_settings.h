// Where bundles and update files live, and the preference keys under which an update keeps its state.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace brenix::ResourceSettings {

inline constexpr const char* PRODUCT_PATH_SOURCES = "Sources/Product";
inline constexpr const char* SourcesGlobalConf = "Sources/Product/GlobalConfig";
inline constexpr const char* SourcesSingleBuildDirConf = "Sources/Product/GlobalConfig/single_build_directory.txt";
inline constexpr const char* SourcesAssetMappingConf = "Sources/Product/GlobalConfig/asset_mapping.txt";
inline constexpr const char* FileInfoConf = "fileInfos.txt";
inline constexpr const char* RESTABLE_NAME = "resTable";
inline constexpr const char* CONFIG_NAME = "config";
inline constexpr const char* HINTINFO_NAME = "UnzipHint";
inline constexpr const char* LINE_SPERATOR = "\r\n";
inline constexpr bool LoadFromBundle = true;

// The folder name of a platform, which is also the name of its manifest bundle.
std::string GetPlatform(brenix::Platform platform);
std::string Platform();

// The package folder, with a "/" at the end.
std::string LocalResPath();
// The folder of updated and downloaded content, under both its names.
std::string ResRoot();
std::string ResUnzipPath();
std::string DownloadPath();
std::string BackUpdatePath();

// Both fail for a name that would lead outside the folder.
std::string GetBundlePath(std::string_view bundleName);
std::string GetLocalBundlePath(std::string_view bundleName);

std::string fileName(std::string_view fullPath);

inline constexpr const char* versionKey = "resVersion";
inline std::string LocalResKey(const std::string& installVersion) { return "LocalBundleRes_" + installVersion; }
inline std::string backUpdateKey(const std::string& installVersion) { return "backUpdated_" + installVersion; }
inline std::string hasBackUpdated(const std::string& installVersion) { return "hasBackUpdated_" + installVersion; }
inline std::string updatedKey(const std::string& version) { return "updated_" + version; }
inline std::string unzipUpdateKey(const std::string& version) { return "unzipupdate_" + version; }
inline std::string unzipBackUpdateKey(const std::string& installVersion) { return "unzipbackupdate_" + installVersion; }

}  // namespace brenix::ResourceSettings
