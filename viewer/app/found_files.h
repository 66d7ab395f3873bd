// The files the masks find, searched once per run: the PNG name planner, --info and the file loop
// all take this one list, mask after mask in the order given, each mask's files in the search's order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "viewer/dos/dos_search.h"

namespace scenova {

struct FoundFile {
  std::string name;   // the real name, without the directory
  uint32_t size = 0;  // as the directory gives it
};

struct MaskMatches {
  std::string mask;
  std::string directory;  // the mask's directory, ready to have a found name appended
  std::vector<FoundFile> files;
  std::vector<DosSearch::LeftOut> leftOut;  // the case twins the search left out
};

using FoundFiles = std::vector<MaskMatches>;

FoundFiles findFiles(std::span<const std::string> masks);
// Every found name, in the run's order.
std::vector<std::string> foundNames(const FoundFiles& found);

}  // namespace scenova
