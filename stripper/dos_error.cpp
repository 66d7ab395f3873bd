// DOS error numbers for failed file operations, and the "Runtime error" line that reports them.
#include "stripper/dos_error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tidyans {
namespace {

// DOS function error codes and the runtime errors of device failures.
constexpr uint8_t kFileNotFound = 2;
constexpr uint8_t kPathNotFound = 3;
constexpr uint8_t kNoHandle = 4;
constexpr uint8_t kAccessDenied = 5;
constexpr uint8_t kInvalidHandle = 6;
constexpr uint8_t kNoMemory = 8;
constexpr uint8_t kNotSameDevice = 17;
constexpr uint8_t kGeneralFailure = 31;
constexpr uint8_t kDeviceWriteFault = 160;  // 150 + 10
constexpr uint8_t kDeviceReadFault = 161;   // 150 + 11
constexpr uint8_t kHardwareFailure = 162;   // 150 + 12

}  // namespace

// The segment is always 0001, and the offset is 0x10 times one more than the operation's index.
// CreateTemp gives 0001:0010, ReadSource gives 0001:0020, and LinkTemp (index 10) gives 0001:00B0.
ErrorPlace placeOf(FileOp op) {
  // One code per operation, in the order a strip performs them.
  return ErrorPlace{0x0001, static_cast<uint16_t>(0x0010 * (static_cast<unsigned>(op) + 1))};
}

// Groups of errno values map to one DOS number each. EIO alone depends on the operation, and any
// errno not listed becomes 31.
uint8_t dosErrorNumber(SysError error, FileOp op) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kNoHandle;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case EBUSY: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case ENOMEM: return kNoMemory;
    case EXDEV: return kNotSameDevice;
    case ENOSPC:
    case EDQUOT:
    // The same number as a write that took no bytes at all.
    case EFBIG: return kDiskFull;
    case EROFS: return kWriteProtected;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE: return kDriveNotReady;
    case EIO:
      // An I/O error reading the source is a read fault (161). Writing, syncing or closing the
      // temporary copy gives a write fault (160), and any other operation gives a hardware failure
      // (162).
      if (op == FileOp::ReadSource) return kDeviceReadFault;
      if (op == FileOp::WriteTemp || op == FileOp::SyncTemp || op == FileOp::CloseTemp) return kDeviceWriteFault;
      return kHardwareFailure;
    default: return kGeneralFailure;
  }
}

namespace {

// What the operation was doing, for the reason line.
const char* actionOf(FileOp op) {
  // Each enumerator has its own case; the return after the switch only serves a value outside the
  // enum.
  switch (op) {
    case FileOp::CreateTemp: return "cannot create the temporary file beside it";
    case FileOp::ReadSource: return "cannot read it";
    case FileOp::WriteTemp: return "cannot write the stripped copy";
    case FileOp::CopyOwnership: return "cannot give the stripped copy its owner and permissions";
    case FileOp::SyncTemp: return "cannot sync the stripped copy to disk";
    case FileOp::CloseTemp: return "cannot close the stripped copy";
    case FileOp::CloseSource: return "cannot close it";
    case FileOp::ReplaceSource: return "cannot put the stripped copy in its place";
    case FileOp::SyncDirectory: return "cannot sync its folder to disk";
    case FileOp::RemoveTemp: return "cannot remove the temporary file beside it";
    case FileOp::LinkTemp: return "cannot name the stripped copy";
  }
  return "cannot strip it";
}

}  // namespace

// The reason text comes from strerror for the stored errno, not from the DOS number.
std::string failureReasonLine(const FileOpFailure& failure) {
  return "tidyans: " + failure.file + ": " + actionOf(failure.op) + ": " + std::strerror(failure.error) + "\n";
}

// For number 101 at ReadSource this gives "Runtime error 101 at 0001:0020.". A uint8_t has at most
// three digits and each uint16_t at most four hex digits, so the line is always 31 characters and
// fits the 40-byte buffer.
std::string runtimeErrorLine(uint8_t number, ErrorPlace place) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "Runtime error %03u at %04X:%04X.", static_cast<unsigned>(number),
                static_cast<unsigned>(place.segment), static_cast<unsigned>(place.offset));
  return text.data();
}

}  // namespace tidyans
