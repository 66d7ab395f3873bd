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

void FolderListings::read(const fs::path& onDisk, Listing& listing) {
  listing.byUpperName.clear();
  std::error_code ec;
  for (fs::directory_iterator it(onDisk, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    auto [kept, fresh] = listing.byUpperName.try_emplace(upperCased(name), name);
    // The first name in byte order, so that the choice does not depend on the listing's order.
    if (!fresh && name < kept->second) kept->second = std::move(name);
  }
}

const std::string* FolderListings::find(const fs::path& folder, const std::string& name) {
  const fs::path onDisk = folder.empty() ? fs::path(".") : folder;
  std::error_code ec;
  const fs::file_time_type stamp = fs::last_write_time(onDisk, ec);
  Listing* listing = &uncached_;
  if (ec) {
    read(onDisk, uncached_);
  } else {
    if (folders_.size() >= kMaxFolders && !folders_.contains(folder)) folders_.clear();
    auto [kept, fresh] = folders_.try_emplace(folder);
    // The time is taken before the folder is read: a change while reading is seen next time.
    if (fresh || kept->second.stamp != stamp) {
      read(onDisk, kept->second);
      kept->second.stamp = stamp;
    }
    listing = &kept->second;
  }
  const auto entry = listing->byUpperName.find(upperCased(name));
  return entry == listing->byUpperName.end() ? nullptr : &entry->second;
}

}  // namespace scenova
