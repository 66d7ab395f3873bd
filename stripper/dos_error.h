// DOS error numbers for failed file operations, and the "Runtime error" line that reports them.
#pragma once

#include <cstdint>
#include <string>

#include "stripper/file_system.h"

namespace tidyans {

// Each file operation of a strip that can stop the run; each has its own place in the report.
enum class FileOp : uint8_t {
  CreateTemp,
  ReadSource,
  WriteTemp,
  CopyOwnership,
  SyncTemp,
  CloseTemp,
  CloseSource,
  ReplaceSource,
  SyncDirectory,
  RemoveTemp,  // the temporary file of a file with nothing to strip
  LinkTemp,    // naming the unnamed temporary file, just before it takes the file's place
};

// The "segment:offset" that stands for an operation in the report.
struct ErrorPlace {
  uint16_t segment;
  uint16_t offset;
};

inline constexpr uint8_t kDiskFull = 101;        // also: the file took fewer bytes than offered
inline constexpr uint8_t kWriteProtected = 150;  // 150 + DOS critical-error code 0
inline constexpr uint8_t kDriveNotReady = 152;   // 150 + 2

ErrorPlace placeOf(FileOp op);

// The DOS error number that the failure `error` (an errno value) of `op` would have had.
uint8_t dosErrorNumber(SysError error, FileOp op);

// "Runtime error NNN at SSSS:OOOO." without the line end.
std::string runtimeErrorLine(uint8_t number, ErrorPlace place);

// Thrown when a file operation fails; the program ends with `number` as its exit code.
struct FileOpFailure {
  uint8_t number;
  FileOp op;
  SysError error;    // the errno value behind it (ENOSPC for a write that took nothing)
  std::string file;  // the file being stripped, as the user may see it; set where the strip knows it
};

// Throws the FileOpFailure of `op` when `error` is one.
inline void check(SysError error, FileOp op) {
  if (error != 0) throw FileOpFailure{dosErrorNumber(error, op), op, error, {}};
}

// The line for standard error that says what failed and why: "tidyans: FILE: cannot ...: REASON".
std::string failureReasonLine(const FileOpFailure& failure);

}  // namespace tidyans
