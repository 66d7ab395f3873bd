// The DOS layer: masks, the directory search and the delete (wildcard matching: tests/common/).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/dos/dos_delete.h"
#include "viewer/dos/dos_search.h"

namespace {

using testing_support::TempDir;

TEST(DosMask, SplitsOffTheDriveAndDirectory) {
  const struct {
    const char* mask;
    const char* directory;
    const char* pattern;
  } cases[] = {
      {"*.RIP", "", "*.RIP"},
      {"C:\\ART\\*.RIP", "/ART/", "*.RIP"},
      {"c:art\\t?.rip", "art/", "t?.rip"},
      {"examples/*.RIP", "examples/", "*.RIP"},
      {"..\\x\\y\\TITLE.RIP", "../x/y/", "TITLE.RIP"},
      {"D:", "", ""},
      {"dir\\", "dir/", ""},
  };
  for (const auto& c : cases) {
    const scenova::DosMask got = scenova::splitDosMask(c.mask);
    EXPECT_EQ(got.directory, c.directory) << c.mask;
    EXPECT_EQ(got.pattern, c.pattern) << c.mask;
  }
}

// Walks findFirst then findNext until one returns false, joining directory() and foundName() for
// each hit; when sizes is given, it gets each file's size in the same order.
std::vector<std::string> allFound(const std::string& mask, std::vector<uint32_t>* sizes = nullptr) {
  scenova::DosSearch search;
  std::vector<std::string> names;
  for (bool found = search.findFirst(mask); found; found = search.findNext()) {
    names.push_back(search.directory() + search.foundName());
    if (sizes != nullptr) sizes->push_back(search.fileSize());
  }
  return names;
}

// Only the four ordinary files match: the dot file, the .TXT, the directory and the symbolic link
// named *.RIP are skipped, even though the link points at a matching file; case is ignored when
// matching but order is by bytes, so b.rip comes last, and the sizes follow that order.
TEST(DosSearch, FindsOrdinaryFilesOnlyInSortedOrder) {
  TempDir dir;
  dir.write("b.rip", "12345");
  dir.write("A.RIP", "");
  dir.write("C.Rip", std::string(2048, 'x'));
  dir.write(".HIDDEN.RIP", "x");
  dir.write("NOTE.TXT", "x");
  std::filesystem::create_directory(dir.file("SUB.RIP"));
  std::filesystem::create_symlink(dir.file("A.RIP"), dir.file("LINK.RIP"));
  dir.write("RO.RIP", "ro");
  ::chmod(dir.file("RO.RIP").c_str(), 0444);  // read-only files are found too

  std::vector<uint32_t> sizes;
  const auto names = allFound(dir.dir() + "*.RIP", &sizes);
  const std::vector<std::string> expected = {dir.file("A.RIP"), dir.file("C.Rip"), dir.file("RO.RIP"),
                                             dir.file("b.rip")};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(sizes, (std::vector<uint32_t>{0, 2048, 2, 5}));
}

TEST(DosSearch, BackslashesAndDriveInTheMask) {
  TempDir dir;
  dir.write("TITLE.RIP", "x");
  // C: is put before the absolute path and every slash is then turned into a backslash, yet the
  // result is the plain path with slashes.
  const std::string dosMask = "C:" + dir.dir() + "t*.rip";
  std::string withBackslashes = dosMask;
  std::replace(withBackslashes.begin(), withBackslashes.end(), '/', '\\');
  EXPECT_EQ(allFound(withBackslashes), std::vector<std::string>{dir.file("TITLE.RIP")});
}

TEST(DosSearch, TheDirectoryIsFoundWithoutRegardToCase) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("art"));
  dir.write("art/TITLE.RIP", "x");
  // The mask spells the directory ART but the result uses the name on disk, art.
  EXPECT_EQ(allFound(dir.dir() + "ART\\*.RIP"), std::vector<std::string>{dir.file("art/TITLE.RIP")});
}

// Each of the three ends with findFirst returning false: no file matches, the directory is
// missing, or the mask is a bare directory whose pattern is empty.
TEST(DosSearch, NothingMatchesOrNoSuchDirectory) {
  TempDir dir;
  dir.write("A.TXT", "x");
  EXPECT_TRUE(allFound(dir.dir() + "*.RIP").empty());
  EXPECT_TRUE(allFound(dir.dir() + "missing/*.RIP").empty());
  EXPECT_TRUE(allFound(dir.dir()).empty());  // a bare directory is not a file
}

// Names that differ only in case are one file to DOS: the first by byte order is found, once.
TEST(DosSearch, CaseTwinsAreFoundOnceByTheFirstName) {
  TempDir dir;
  // Each file holds its own name, so its size is the name's length; byte order decides the kept
  // name, X.RIP before X.rip and x.rip since uppercase bytes are lower, and AB.RIP sorts before
  // A_B.RIP because B is below the underscore.
  for (const char* name : {"x.rip", "X.RIP", "X.rip", "A_B.RIP", "AB.RIP", "a_b.rip", "Y.RIP"}) dir.write(name, name);
  scenova::DosSearch search;
  std::vector<std::string> names;
  for (bool found = search.findFirst(dir.dir() + "*.RIP"); found; found = search.findNext()) {
    names.push_back(search.foundName());
    EXPECT_EQ(search.fileSize(), search.foundName().size());  // each name keeps its own file's size
  }
  EXPECT_EQ(names, (std::vector<std::string>{"AB.RIP", "A_B.RIP", "X.RIP", "Y.RIP"}));
  std::vector<std::string> leftOut;
  // leftOut pairs each dropped name with the name kept in its place, listed in byte order of the
  // dropped names.
  for (const auto& twin : search.leftOut()) leftOut.push_back(twin.name + "<" + twin.keptName);
  EXPECT_EQ(leftOut, (std::vector<std::string>{"X.rip<X.RIP", "a_b.rip<A_B.RIP", "x.rip<X.RIP"}));

  EXPECT_TRUE(search.findFirst(dir.dir() + "Y.RIP"));  // a later search keeps none of the earlier one's
  EXPECT_TRUE(search.leftOut().empty());
}

// deleteDosFile returns true only for the writable ordinary file; a read-only file, a directory
// and a missing name all give false, and the read-only file stays.
TEST(DosDelete, ErasesWritableFilesAndRefusesReadOnlyOnes) {
  TempDir dir;
  const std::string writable = dir.write("W.RIP", "x");
  const std::string readOnly = dir.write("R.RIP", "x");
  ::chmod(readOnly.c_str(), 0444);  // refused even for root, as DOS refused it
  std::filesystem::create_directory(dir.file("D.RIP"));
  EXPECT_TRUE(scenova::deleteDosFile(writable));
  EXPECT_FALSE(dir.exists("W.RIP"));
  EXPECT_FALSE(scenova::deleteDosFile(readOnly));
  EXPECT_TRUE(dir.exists("R.RIP"));
  EXPECT_FALSE(scenova::deleteDosFile(dir.file("D.RIP")));
  EXPECT_FALSE(scenova::deleteDosFile(dir.file("GONE.RIP")));
}

}  // namespace
