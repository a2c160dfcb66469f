#include "tools/pack/sources.h"

#include "engine/platform/files.h"

namespace brenix {

Files ReadSources(const std::filesystem::path& content, std::string_view folder) {
  namespace fs = std::filesystem;
  Files files;
  const fs::path root = content / folder;
  if (!fs::is_directory(root)) return files;
  for (fs::recursive_directory_iterator entry(root, fs::directory_options::follow_directory_symlink), end; entry != end;
       ++entry) {
    if (entry->path().filename().native().starts_with('.')) {
      entry.disable_recursion_pending();
    } else if (!entry->is_directory()) {
      const std::string path = std::string(folder) + entry->path().native().substr(root.native().size());
      // These separate the fields and lines of the asset mapping and of "fileInfos.txt".
      if (path.find_first_of(",\\\r\n") != std::string::npos) {
        throw SourceError(path, "a path cannot hold a comma, a backslash or a line break");
      }
      auto bytes = ReadFile(entry->path());
      if (!bytes) throw SourceError(path, "cannot be read");
      files.emplace(path, std::move(*bytes));
    }
  }
  return files;
}

Files TakeFolder(Files& files, const std::string& prefix) {
  Files taken;
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);) {
    taken.insert(files.extract(file++));
  }
  return taken;
}

}  // namespace brenix
