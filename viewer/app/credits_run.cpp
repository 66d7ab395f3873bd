// The --info run: the search of the file loop, a record read instead of a picture drawn.
#include "viewer/app/credits_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "viewer/app/run_messages.h"
#include "viewer/output/sauce/sauce_record.h"
#include "viewer/output/terminal_safe.h"

namespace scenova {

namespace {

// 0 when the file can be opened for reading, else the reason.
int openError(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// The record's fields come decoded from the PC's character set, which has no control codes; made
// safe all the same, as every text from a file is before it reaches a terminal.
std::optional<SauceRecord> safeRecord(std::optional<SauceRecord> record) {
  if (record)
    for (std::string* field : {&record->title, &record->author, &record->group, &record->date})
      *field = terminalSafe(*field);
  return record;
}

}  // namespace

RunSummary printCredits(const FoundFiles& found, std::ostream& out, std::ostream& errors) {
  RunSummary summary;
  for (const MaskMatches& matches : found) {
    reportLeftOut(errors, matches.directory, matches.leftOut);
    if (matches.files.empty()) {
      summary.unmatchedMasks.push_back(matches.mask);
      reportNoMatch(errors, matches.mask);
    }
    for (const FoundFile& file : matches.files) {
      summary.fileCount = static_cast<int16_t>(static_cast<uint16_t>(summary.fileCount) + 1u);
      const std::string path = matches.directory + file.name;
      if (const int error = openError(path); error != 0) {
        ++summary.unopened;
        reportCannotOpen(errors, path, error);
        continue;
      }
      out << sauceInfo(terminalSafe(file.name), safeRecord(readSauce(path)));
    }
  }
  return summary;
}

}  // namespace scenova
