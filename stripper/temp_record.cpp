// The temporary file in being, kept where the SIGTERM and SIGHUP handler can reach it and remove it.
#include "stripper/temp_record.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tidyans {
namespace {

// A signal handler has nowhere else to look: the name is copied into a fixed buffer (no allocation), and the
// flag is set last and cleared first, with the signals held, so the handler reads a whole record or none.
constexpr std::size_t kNameMax = 64;
char recordedName[kNameMax] = {};
int recordedDirectory = -1;
volatile std::sig_atomic_t recorded = 0;

sigset_t terminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

HeldSignals::HeldSignals() {
  const sigset_t held = terminationSignals();
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

HeldSignals::~HeldSignals() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

bool recordTempFile(int directory, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length >= kNameMax) return false;
  std::memcpy(recordedName, name, length + 1);
  recordedDirectory = directory;
  recorded = 1;
  return true;
}

void forgetTempFile() { recorded = 0; }

void removeRecordedTempFile() {
  if (recorded == 0) return;
  const int savedErrno = errno;
  ::unlinkat(recordedDirectory, recordedName, 0);
  recorded = 0;
  errno = savedErrno;
}

}  // namespace tidyans
