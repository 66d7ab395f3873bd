// Icon name rules: completion for icon-bodied buttons, and the DOS split for highlight icons.
#include "viewer/dos/icon_names.h"

#include <algorithm>

#include "viewer/dos/dos_names.h"

namespace scenova {

namespace {

// DOS limits of the split parts: directory (with its trailing backslash), base name.
constexpr size_t kMaxDirectory = 65;
constexpr size_t kMaxBaseName = 8;

}  // namespace

std::string completeIconName(std::string_view name) {
  std::string completed(name);
  for (char& c : completed) c = asciiUpper(c);
  if (completed.find('.') == std::string::npos) completed += ".ICN";
  // Names past the buffer are cut: the original could not hold more.
  if (completed.size() > kMaxIconNameLength) completed.resize(kMaxIconNameLength);
  return completed;
}

std::string highlightIconName(std::string_view name) {
  const std::string_view drive = driveOf(name);
  name.remove_prefix(drive.size());
  size_t fileStart = 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (isDosSeparator(name[i])) fileStart = i + 1;
  const std::string_view directory = name.substr(0, std::min(fileStart, kMaxDirectory));
  std::string_view file = name.substr(fileStart);
  const size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);  // the extension is dropped
  const std::string_view base = file.substr(0, kMaxBaseName);
  std::string result;
  result.reserve(drive.size() + directory.size() + base.size() + 4);
  result.append(drive).append(directory).append(base).append(".HIC");
  return result;
}

}  // namespace scenova
