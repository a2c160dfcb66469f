// Where tests find the repository and the programs, and a folder of their own to write in.
#pragma once

#include <string>

namespace brenix {

// `relative` is from the repository's root.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);
std::string ProgramPath(const std::string& name);

// Removed, with all that it holds, when this is destroyed.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Makes the folders that the file needs, and answers its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace brenix
