// The stripped copy of a file, written beside it and put in its place in one rename when it is complete.
#include "stripper/temp_copy.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include "stripper/dos_error.h"
#include "stripper/texts.h"

namespace tidyans {
namespace {

constexpr int kLastNumber = 999;

// Where open() says that the file system (or the kernel) has no unnamed files.
bool lacksUnnamedFiles(SysError error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

std::string nameFor(int number) {
  if (number == 0) return std::string(kTempName);
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "STRIP%03d.TMP", number);
  return text.data();
}

}  // namespace

TempCopy::TempCopy(FileSystem& files, FolderHandle folder) : files_(files), folder_(folder) {
  const SysError unnamed = files_.createUnnamedTemp(folder_, handle_);
  if (unnamed != 0) {
    if (!lacksUnnamedFiles(unnamed)) check(unnamed, FileOp::CreateTemp);
    check(takeFreeName([this](const std::string& name) { return files_.createTemp(folder_, name, handle_); }),
          FileOp::CreateTemp);
  }
  open_ = true;
}

TempCopy::~TempCopy() {
  if (open_) files_.close(handle_);
  if (named_) files_.removeTemp(folder_, name_);
}

void TempCopy::replace(const std::string& target) {
  if (named_) {
    close();
  } else {
    check(takeFreeName([this](const std::string& name) { return files_.linkTemp(handle_, folder_, name); }),
          FileOp::LinkTemp);
  }
  check(files_.replace(folder_, name_, target), FileOp::ReplaceSource);
  named_ = false;
  if (open_) close();
}

void TempCopy::discard() {
  close();
  if (!named_) return;
  named_ = false;
  check(files_.removeTemp(folder_, name_), FileOp::RemoveTemp);
}

// Tries the names in turn while `take` finds one taken (EEXIST); bounded by the names there are.
template <typename Take>
SysError TempCopy::takeFreeName(Take take) {
  SysError error = EEXIST;
  for (int number = 0; number <= kLastNumber && error == EEXIST; ++number) {
    name_ = nameFor(number);
    error = take(name_);
  }
  named_ = error == 0;
  return error;
}

void TempCopy::close() {
  open_ = false;
  check(files_.close(handle_), FileOp::CloseTemp);
}

}  // namespace tidyans
