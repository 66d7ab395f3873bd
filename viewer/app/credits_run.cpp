// The --info run: the search of the file loop, a record read instead of a picture drawn.
#include "viewer/app/credits_run.h"

#include "viewer/dos/dos_search.h"
#include "viewer/output/sauce/sauce_record.h"

namespace scenova {

int16_t printCredits(std::span<const std::string> masks, std::ostream& out) {
  int16_t count = 0;
  for (const std::string& mask : masks) {
    DosSearch search;
    for (bool found = search.findFirst(mask); found; found = search.findNext()) {
      count = static_cast<int16_t>(static_cast<uint16_t>(count) + 1u);
      out << sauceInfo(search.foundName(), readSauce(search.directory() + search.foundName()));
    }
  }
  return count;
}

}  // namespace scenova
