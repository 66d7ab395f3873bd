// Case-blind folder listings, read once while the folder stays as it was.
#include "viewer/dos/folder_listings.h"

#include <system_error>

#include "viewer/dos/dos_names.h"

namespace scenova {

namespace fs = std::filesystem;

namespace {

std::string upperCased(std::string name) {
  for (char& c : name) c = asciiUpper(c);
  return name;
}

}  // namespace

void FolderListings::read(const fs::path& folder, Listing& listing) {
  listing.byUpperName.clear();
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    auto [kept, fresh] = listing.byUpperName.try_emplace(upperCased(name), name);
    // The first name in byte order, so that the choice does not depend on the listing's order.
    if (!fresh && name < kept->second) kept->second = std::move(name);
  }
}

const std::string* FolderListings::find(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  const fs::file_time_type stamp = fs::last_write_time(folder.empty() ? fs::path(".") : folder, ec);
  Listing* listing = &uncached_;
  if (ec) {
    read(folder, uncached_);
  } else {
    auto found = folders_.find(folder);
    if (found == folders_.end()) {
      if (folders_.size() >= kMaxFolders) folders_.clear();
      found = folders_.emplace(folder, Listing{}).first;
      read(folder, found->second);
      found->second.stamp = stamp;
    } else if (found->second.stamp != stamp) {
      read(folder, found->second);
      found->second.stamp = stamp;
    }
    listing = &found->second;
  }
  const auto entry = listing->byUpperName.find(upperCased(name));
  return entry == listing->byUpperName.end() ? nullptr : &entry->second;
}

}  // namespace scenova
