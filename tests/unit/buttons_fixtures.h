// Helpers shared by the image and button tests: commands from text, a scratch folder for icon
// files, and icon files in the ImageBlock layout.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "viewer/core/script_command.h"

namespace buttons_test {

// A ScriptCommand whose text it owns.
struct Command {
  std::string text;
  explicit Command(std::string t) : text(std::move(t)) {}
  scenova::ScriptCommand at(uint32_t level, char letter) const {
    return {level, static_cast<unsigned char>(letter), text.c_str(), static_cast<uint16_t>(text.size())};
  }
};

// A fresh folder under the system's temporary folder, removed with everything in it on
// destruction. Tests hand it to the code as the folder icons are looked up in.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scenova-btn-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An ImageBlock of width x height pixels with every pixel's colour given by colourAt(x, y),
// planes in the order 8, 4, 2, 1, followed by the two spare bytes.
template <typename ColourAt>
std::vector<uint8_t> makeBlock(int width, int height, ColourAt colourAt) {
  const int stride = (width + 7) / 8;
  std::vector<uint8_t> block(4 + static_cast<size_t>(height) * 4 * stride + 2, 0);
  block[0] = static_cast<uint8_t>(width - 1);
  block[1] = static_cast<uint8_t>((width - 1) >> 8);
  block[2] = static_cast<uint8_t>(height - 1);
  block[3] = static_cast<uint8_t>((height - 1) >> 8);
  for (int y = 0; y < height; ++y)
    for (int plane = 0; plane < 4; ++plane)
      for (int x = 0; x < width; ++x)
        if (colourAt(x, y) & (8 >> plane))
          block[4 + (static_cast<size_t>(y) * 4 + plane) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  return block;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace buttons_test
