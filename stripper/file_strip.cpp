// Strips ESC [?7h from one file of the working directory, writing it anew through a temporary file.
#include "stripper/file_strip.h"

#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "stripper/dos_error.h"
#include "stripper/sequence_remover.h"
#include "stripper/texts.h"

namespace tidyans {
namespace {

// The I/O underneath the blocks goes in larger pieces; a multiple of the block size.
constexpr std::size_t kIoSize = 64 * kBlockSize;

void check(SysError error, FileOp op) {
  if (error != 0) throw FileOpFailure{dosErrorNumber(error, op), op};
}

// Closes a handle left open when a strip stops early; the close that a finished strip makes is checked.
class OpenHandle {
 public:
  OpenHandle(FileSystem& files, FileHandle handle) : files_(files), handle_(handle) {}
  ~OpenHandle() {
    if (open_) files_.close(handle_);
  }
  OpenHandle(const OpenHandle&) = delete;
  OpenHandle& operator=(const OpenHandle&) = delete;
  FileHandle get() const { return handle_; }
  void close(FileOp op) {
    open_ = false;
    check(files_.close(handle_), op);
  }

 private:
  FileSystem& files_;
  FileHandle handle_;
  bool open_ = true;
};

// Hands out the file in blocks of kBlockSize bytes; only the last block is shorter.
class BlockReader {
 public:
  BlockReader(FileSystem& files, FileHandle handle) : files_(files), handle_(handle), buffer_(kIoSize) {}

  std::span<const uint8_t> next() {
    if (end_ - begin_ < kBlockSize && !atEnd_) refill();
    const std::size_t length = std::min(kBlockSize, end_ - begin_);
    const std::span<const uint8_t> block(buffer_.data() + begin_, length);
    begin_ += length;
    return block;
  }

 private:
  void refill() {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    // Each turn adds bytes or reaches the end.
    while (end_ < kBlockSize && !atEnd_) {
      std::size_t got = 0;
      check(files_.read(handle_, buffer_.data() + end_, buffer_.size() - end_, got), FileOp::ReadSource);
      end_ += got;
      atEnd_ = got == 0;
    }
  }

  FileSystem& files_;
  FileHandle handle_;
  std::vector<uint8_t> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

// Gathers the cleaned blocks and writes them out in larger pieces.
class TempWriter {
 public:
  TempWriter(FileSystem& files, FileHandle handle) : files_(files), handle_(handle) { buffer_.reserve(kIoSize); }

  void append(const uint8_t* bytes, std::size_t length) {
    if (buffer_.size() + length > kIoSize) flush();
    buffer_.insert(buffer_.end(), bytes, bytes + length);
  }

  void flush() {
    std::size_t done = 0;
    // Each turn writes at least one byte, or stops the run.
    while (done < buffer_.size()) {
      std::size_t put = 0;
      check(files_.write(handle_, buffer_.data() + done, buffer_.size() - done, put), FileOp::WriteTemp);
      if (put == 0) throw FileOpFailure{kDiskFull, FileOp::WriteTemp};
      done += put;
    }
    buffer_.clear();
  }

 private:
  FileSystem& files_;
  FileHandle handle_;
  std::vector<uint8_t> buffer_;
};

// The reason for a file that could not be opened, as the system words it.
std::string reasonOf(SysError error) {
  if (error == ELOOP) return "Is a symbolic link";  // the name itself is one; no link is followed
  return std::strerror(error);
}

void reportCannotOpen(const std::string& name, SysError error, TextScreen& screen, ByteSink& errors) {
  screen.writeName(name);
  screen.write(kNotInCurrentDirectory);
  screen.lineEnd();
  errors.put("tidyans: cannot open " + shownName(name) + ": " + reasonOf(error) + "\n");
}

// The temporary file, removed when the strip ends without it having taken the file's place.
class TempFile {
 public:
  // STRIP.TMP when that name is free, else the first free STRIPnnn.TMP: created only where nothing
  // of that name exists, so no file of the user's is ever replaced.
  explicit TempFile(FileSystem& files) : files_(files) {
    SysError error = EEXIST;
    // Bounded by the names there are; each try is one failed exclusive create.
    for (int number = 0; number <= kLastNumber && error == EEXIST; ++number) {
      name_ = nameFor(number);
      error = files_.createTemp(name_, handle_);
    }
    check(error, FileOp::CreateTemp);
  }
  ~TempFile() {
    if (present_) files_.removeTemp(name_);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  FileHandle handle() const { return handle_; }
  void replace(const std::string& target) {
    check(files_.replace(name_, target), FileOp::ReplaceSource);
    present_ = false;
  }
  void remove() {
    present_ = false;
    check(files_.removeTemp(name_), FileOp::RemoveTemp);
  }

 private:
  static constexpr int kLastNumber = 999;
  static std::string nameFor(int number) {
    if (number == 0) return std::string(kTempName);
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "STRIP%03d.TMP", number);
    return text.data();
  }

  FileSystem& files_;
  std::string name_;
  FileHandle handle_ = -1;
  bool present_ = true;
};

// A file the owner may not write is read-only, for root as well.
bool isWritableOrdinaryFile(const SourceInfo& info) { return S_ISREG(info.mode) && (info.mode & S_IWUSR) != 0; }

// The blocks: "." for each read, "!" for each removal. Reading goes on after every full block, however much
// the removals take from it; after a shorter one only when something of it stayed (one more, empty read).
// Returns the number of removals.
std::size_t stripBlocks(BlockReader& reader, TempWriter& writer, TextScreen& screen) {
  SequenceRemover remover;
  std::size_t removals = 0;
  std::array<uint8_t, SequenceRemover::kMaxOutput> cleaned{};
  // Each turn consumes a block; a block shorter than kBlockSize comes only at the end of the file.
  for (;;) {
    const std::span<const uint8_t> block = reader.next();
    screen.write(kBlockMark);
    const bool last = block.size() < kBlockSize;
    const CleanedBlock result = remover.clean(block, last, cleaned);
    for (std::size_t i = 0; i < result.removals; ++i) screen.write(kRemovalMark);
    removals += result.removals;
    writer.append(cleaned.data(), result.outputLength);
    // An empty read, or a last block the removals emptied.
    if (last && result.blockLength == 0) return removals;
  }
}

}  // namespace

void stripFile(const std::string& name, FileSystem& files, TextScreen& screen, ByteSink& errors) {
  FileHandle sourceHandle = -1;
  SourceInfo info;
  if (const SysError error = files.openForUpdate(name, sourceHandle, info); error != 0) {
    reportCannotOpen(name, error, screen, errors);
    return;
  }
  OpenHandle source(files, sourceHandle);
  if (!isWritableOrdinaryFile(info)) {
    source.close(FileOp::CloseSource);
    reportCannotOpen(name, EACCES, screen, errors);
    return;
  }

  // Declared before its handle, so that the handle is closed first when the strip stops early.
  TempFile tempFile(files);
  OpenHandle temp(files, tempFile.handle());

  screen.write(kScanning);
  screen.writeName(name);
  BlockReader reader(files, source.get());
  TempWriter writer(files, temp.get());
  const std::size_t removals = stripBlocks(reader, writer, screen);
  screen.lineEnd();

  writer.flush();
  if (removals == 0) {
    // Nothing to strip: the file keeps its inode, times and links.
    temp.close(FileOp::CloseTemp);
    source.close(FileOp::CloseSource);
    tempFile.remove();
    return;
  }
  check(files.copyOwnership(temp.get(), info), FileOp::CopyOwnership);
  check(files.sync(temp.get()), FileOp::SyncTemp);
  temp.close(FileOp::CloseTemp);
  source.close(FileOp::CloseSource);
  tempFile.replace(name);
  check(files.syncDirectory(), FileOp::SyncDirectory);
}

}  // namespace tidyans
