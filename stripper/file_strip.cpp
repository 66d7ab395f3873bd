// Strips ESC [?7h from one file, writing it anew through a temporary file in its folder.
#include "stripper/file_strip.h"

#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

#include "stripper/dos_error.h"
#include "stripper/sauce.h"
#include "stripper/sequence_remover.h"
#include "stripper/temp_copy.h"
#include "stripper/texts.h"

namespace tidyans {
namespace {

// The I/O underneath the blocks goes in larger pieces; a multiple of the block size.
constexpr std::size_t kIoSize = 64 * kBlockSize;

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
      if (put == 0) throw FileOpFailure{kDiskFull, FileOp::WriteTemp, ENOSPC, {}};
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

void reportCannotOpen(const std::string& path, SysError error, TextScreen& screen, ByteSink& errors) {
  screen.writeName(path);
  screen.write(kNotInCurrentDirectory);
  screen.lineEnd();
  errors.put("tidyans: cannot open " + shownName(path) + ": " + reasonOf(error) + "\n");
}

// The folder of the file, closed when the strip ends.
class OpenFolder {
 public:
  OpenFolder(FileSystem& files, FolderHandle folder) : files_(files), folder_(folder) {}
  ~OpenFolder() { files_.closeFolder(folder_); }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

 private:
  FileSystem& files_;
  FolderHandle folder_;
};

// A file the owner may not write is read-only, for root as well.
bool isWritableOrdinaryFile(const SourceInfo& info) { return S_ISREG(info.mode) && (info.mode & S_IWUSR) != 0; }

// The blocks: "." for each read, "!" for each removal. Reading goes on after every full block, however much
// the removals take from it; after a shorter one only when something of it stayed (one more, empty read).
// The bytes from `keptFrom` on are copied unchanged. Returns the number of removals.
std::size_t stripBlocks(BlockReader& reader, TempWriter& writer, TextScreen& screen, uint64_t keptFrom) {
  SequenceRemover remover;
  std::size_t removals = 0;
  uint64_t offset = 0;
  std::array<uint8_t, SequenceRemover::kMaxOutput> cleaned{};
  // Each turn consumes a block; a block shorter than kBlockSize comes only at the end of the file.
  for (;;) {
    const std::span<const uint8_t> block = reader.next();
    screen.write(kBlockMark);
    const bool last = block.size() < kBlockSize;
    const std::size_t cleanable = offset >= keptFrom ? 0 : std::min<uint64_t>(block.size(), keptFrom - offset);
    const std::span<const uint8_t> kept = block.subspan(cleanable);
    // Where the kept bytes begin, the cleaned part ends: nothing of it is held back for a later block.
    const CleanedBlock result = remover.clean(block.first(cleanable), last || !kept.empty(), cleaned);
    for (std::size_t i = 0; i < result.removals; ++i) screen.write(kRemovalMark);
    removals += result.removals;
    writer.append(cleaned.data(), result.outputLength);
    writer.append(kept.data(), kept.size());
    offset += block.size();
    // An empty read, or a last block the removals emptied.
    if (last && result.blockLength + kept.size() == 0) return removals;
  }
}

// Everything of a strip after the file has been opened for update.
void stripOpenFile(const std::string& path, const std::string& name, FolderHandle folder, OpenHandle& source,
                   const SourceInfo& info, FileSystem& files, TextScreen& screen, ByteSink& errors) {
  const uint64_t keptFrom = sauceStart(files, source.get(), info.size);
  TempCopy temp(files, folder);

  screen.write(kScanning);
  screen.writeName(path);
  BlockReader reader(files, source.get());
  TempWriter writer(files, temp.handle());
  const std::size_t removals = stripBlocks(reader, writer, screen, keptFrom);
  screen.lineEnd();

  writer.flush();
  if (removals == 0) {
    // Nothing to strip: the file keeps its inode, times and links.
    source.close(FileOp::CloseSource);
    temp.discard();
    return;
  }
  check(files.copyOwnership(temp.handle(), info), FileOp::CopyOwnership);
  check(files.sync(temp.handle()), FileOp::SyncTemp);
  source.close(FileOp::CloseSource);
  temp.replace(name);
  check(files.syncDirectory(folder), FileOp::SyncDirectory);
  // As with sed -i: the stripped file is a new one, which the other names do not reach.
  if (info.links > 1) {
    errors.put("tidyans: " + shownName(path) + ": stripped under this name only; its other hard links keep " +
               "the old bytes\n");
  }
}

}  // namespace

bool stripFile(const std::string& folder, const std::string& name, FileSystem& files, TextScreen& screen,
               ByteSink& errors) {
  const std::string path = folder + name;
  FolderHandle folderHandle = -1;
  if (const SysError error = files.openFolder(folder, folderHandle); error != 0) {
    reportCannotOpen(path, error, screen, errors);
    return false;
  }
  const OpenFolder openFolder(files, folderHandle);
  FileHandle sourceHandle = -1;
  SourceInfo info;
  if (const SysError error = files.openForUpdate(folderHandle, name, sourceHandle, info); error != 0) {
    reportCannotOpen(path, error, screen, errors);
    return false;
  }
  OpenHandle source(files, sourceHandle);
  try {
    if (!isWritableOrdinaryFile(info)) {
      source.close(FileOp::CloseSource);
      reportCannotOpen(path, EACCES, screen, errors);
      return false;
    }
    stripOpenFile(path, name, folderHandle, source, info, files, screen, errors);
    return true;
  } catch (FileOpFailure& failure) {
    failure.file = shownName(path);
    throw;
  }
}

}  // namespace tidyans
