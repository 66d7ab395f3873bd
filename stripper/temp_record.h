// The temporary file in being, kept where the SIGTERM and SIGHUP handler can reach it and remove it.
#pragma once

#include <csignal>

namespace tidyans {

// While it lives, SIGTERM and SIGHUP wait: the record and the file it names change together, so the
// handler never sees a name that is half written, nor one whose file has already been renamed away.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t saved_{};
};

// Records the file `name` of the directory `directory` (a descriptor) as the program's own temporary
// file; false when the name is too long to keep (it is then not recorded). Call with HeldSignals alive.
bool recordTempFile(int directory, const char* name);
// Call with HeldSignals alive, once the file has been renamed or removed.
void forgetTempFile();
// Removes the recorded file, if any; async-signal-safe, for the handler.
void removeRecordedTempFile();

}  // namespace tidyans
