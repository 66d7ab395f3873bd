// Folder listings kept across lookups: a folder is read again when it changes, so an icon that
// appears or goes between two scripts of a run is seen as it is, and the case-blind choice stays
// the same as a fresh lookup's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/dos/dos_path.h"
#include "viewer/dos/folder_listings.h"

namespace {

namespace fs = std::filesystem;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using scenova::FolderListings;
using scenova::resolveDosNameBelow;

// The folder's time moved on, as the next tick of the file system's clock would have it: two
// changes within one tick of a coarse clock leave the time as it was.
void touch(const fs::path& folder) {
  fs::last_write_time(folder, fs::last_write_time(folder) + std::chrono::seconds(2));
}

std::string found(FolderListings& listings, const fs::path& folder, const std::string& name) {
  const std::string* entry = listings.find(folder, name);
  return entry ? *entry : "(none)";
}

TEST(FolderListings, SeesEntriesThatComeAndGoAsTheFolderChanges) {
  ScratchDir dir;
  writeFile(dir.path() / "Star.icn", {1});
  FolderListings listings;
  EXPECT_EQ(found(listings, dir.path(), "STAR.ICN"), "Star.icn");
  EXPECT_EQ(found(listings, dir.path(), "MOON.ICN"), "(none)");

  writeFile(dir.path() / "moon.ICN", {2});
  touch(dir.path());
  EXPECT_EQ(found(listings, dir.path(), "MOON.ICN"), "moon.ICN");

  fs::remove(dir.path() / "Star.icn");
  touch(dir.path());
  EXPECT_EQ(found(listings, dir.path(), "STAR.ICN"), "(none)");
}

TEST(FolderListings, PicksTheFirstNameInByteOrderAmongCaseVariants) {
  ScratchDir dir;
  for (const char* name : {"icon.icn", "ICON.icn", "Icon.ICN"}) writeFile(dir.path() / name, {1});
  FolderListings listings;
  EXPECT_EQ(found(listings, dir.path(), "iCoN.IcN"), "ICON.icn");
  EXPECT_EQ(found(listings, dir.path(), "ICON.ICN"), "ICON.icn");  // from the kept listing: the same
}

TEST(FolderListings, ManyFoldersStayCorrectPastTheKeptNumber) {
  ScratchDir dir;
  FolderListings listings;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100; ++i) {
      const fs::path folder = dir.path() / ("F" + std::to_string(i));
      if (round == 0) {
        fs::create_directories(folder);
        writeFile(folder / ("Icon" + std::to_string(i) + ".icn"), {1});
      }
      EXPECT_EQ(found(listings, folder, "ICON" + std::to_string(i) + ".ICN"), "Icon" + std::to_string(i) + ".icn");
    }
  }
}

TEST(FolderListings, ResolvedNamesThroughKeptListingsMatchFreshLookups) {
  ScratchDir dir;
  fs::create_directories(dir.path() / "Art");
  writeFile(dir.path() / "Art/Btn.icn", {1});
  FolderListings listings;
  for (const char* name : {"ART\\BTN.ICN", "art\\btn.icn", "ART\\NONE.ICN", "..\\ART\\BTN.ICN"}) {
    EXPECT_EQ(resolveDosNameBelow(dir.path(), name, &listings), resolveDosNameBelow(dir.path(), name)) << name;
  }
  writeFile(dir.path() / "Art/NONE.icn", {2});
  touch(dir.path() / "Art");
  EXPECT_EQ(resolveDosNameBelow(dir.path(), "art\\none.icn", &listings), dir.path() / "Art/NONE.icn");
}

}  // namespace
