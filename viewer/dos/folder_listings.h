// The entries of folders searched for DOS names case-blind, kept from one lookup to the next.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace scenova {

// A folder is read again only when its modification time has changed, so a run over thousands
// of scripts that name missing icons reads their folder once, not once for every icon. A folder
// whose time cannot be read is read at every lookup.
class FolderListings {
 public:
  // The alphabetically first entry of `folder` (as the file system names it; empty: the current
  // directory) that equals `name` but for ASCII case, or nullptr. Valid until the next call.
  const std::string* find(const std::filesystem::path& folder, const std::string& name);

 private:
  struct Listing {
    std::filesystem::file_time_type stamp{};
    std::map<std::string, std::string> byUpperName;  // the entry kept for each upper-cased name
  };

  // Scripts name any number of folders: past this many, the kept ones are dropped.
  static constexpr std::size_t kMaxFolders = 64;

  static void read(const std::filesystem::path& onDisk, Listing& listing);

  std::map<std::filesystem::path, Listing> folders_;
  Listing uncached_;  // a folder without a readable time
};

}  // namespace scenova
