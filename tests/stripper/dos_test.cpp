// The directory search and the error numbers and report of failed file operations (masks: tests/common/).
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <set>

#include "stripper/dos_error.h"
#include "stripper/dos_search.h"
#include "stripper_test_support.h"

namespace tidyans {
namespace {

// Beside the three matches, the folder holds names the search must pass by: a hidden dot file, a
// directory whose name matches (made by writing sub.ans/x), a file with another extension, and a
// symbolic link to a match.
TEST(DosSearch, FindsOrdinaryFilesOnlySortedWithoutRegardToCase) {
  testing::ScratchDirectory directory;
  for (const char* name : {"b.ans", "C.ANS", "a.ANS", ".hidden.ans", "sub.ans/x", "other.txt"}) {
    directory.writeFile(name, "x");
  }
  ASSERT_EQ(::symlink("a.ANS", directory.pathOf("link.ans").c_str()), 0);
  DosSearch search(directory.path());
  std::vector<std::string> found;
  std::string name;
  // findFirst starts a search and findNext goes on with it. Each writes a name into name and
  // returns true, or returns false when no name is left.
  for (bool more = search.findFirst("*.ANS", name); more; more = search.findNext(name)) found.push_back(name);
  EXPECT_EQ(found, (std::vector<std::string>{"a.ANS", "b.ans", "C.ANS"}));

  // A mask may carry a folder part, and the name that comes back is the bare file name inside that
  // folder.
  EXPECT_TRUE(search.findFirst("sub.ans/*.*", name));
  EXPECT_EQ(name, "x");
  EXPECT_FALSE(search.findNext(name));
  EXPECT_FALSE(search.findFirst("nothere/*.*", name));
}

// Each row pairs a system error and the operation that failed with the expected number. The same
// error can give different numbers by operation, as EIO does for reading, writing and replacing.
TEST(DosError, FailuresMapToTheirDosNumbers) {
  struct Case {
    SysError error;
    FileOp op;
    int number;
  };
  for (const Case& c : {
           Case{ENOENT, FileOp::ReplaceSource, 2},   Case{ENOTDIR, FileOp::CreateTemp, 3},
           Case{EMFILE, FileOp::CreateTemp, 4},      Case{ENFILE, FileOp::CreateTemp, 4},
           Case{EACCES, FileOp::CreateTemp, 5},      Case{EPERM, FileOp::CopyOwnership, 5},
           Case{EISDIR, FileOp::CreateTemp, 5},      Case{EBADF, FileOp::CloseSource, 6},
           Case{EXDEV, FileOp::ReplaceSource, 17},   Case{ENOSPC, FileOp::WriteTemp, 101},
           Case{EDQUOT, FileOp::CloseTemp, 101},     Case{EFBIG, FileOp::WriteTemp, 101},
           Case{EROFS, FileOp::CreateTemp, 150},     Case{ENXIO, FileOp::ReadSource, 152},
           Case{ENOMEDIUM, FileOp::ReadSource, 152}, Case{EIO, FileOp::ReadSource, 161},
           Case{EIO, FileOp::WriteTemp, 160},        Case{EIO, FileOp::ReplaceSource, 162},
           Case{EOVERFLOW, FileOp::ReadSource, 31},
       }) {
    EXPECT_EQ(dosErrorNumber(c.error, c.op), c.number) << c.error << " op " << static_cast<int>(c.op);
  }
}

TEST(DosError, ReportLineHasThreeDigitsAndAPlacePerOperation) {
  // The number is padded to three digits, and the segment and offset to four upper-case hex
  // digits.
  EXPECT_EQ(runtimeErrorLine(2, ErrorPlace{0x0001, 0x0080}), "Runtime error 002 at 0001:0080.");
  EXPECT_EQ(runtimeErrorLine(162, ErrorPlace{0xBEEF, 0x0A0C}), "Runtime error 162 at BEEF:0A0C.");
  std::set<std::pair<int, int>> places;
  // Visits every FileOp value from 0 through LinkTemp. As many distinct pairs as values means no
  // two operations share a place.
  for (int op = 0; op <= static_cast<int>(FileOp::LinkTemp); ++op) {
    const ErrorPlace place = placeOf(static_cast<FileOp>(op));
    places.insert({place.segment, place.offset});
  }
  EXPECT_EQ(places.size(), static_cast<std::size_t>(FileOp::LinkTemp) + 1);
}

}  // namespace
}  // namespace tidyans
