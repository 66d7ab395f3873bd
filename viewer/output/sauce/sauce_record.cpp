// Finding and decoding the SAUCE record at the end of a file.
#include "viewer/output/sauce/sauce_record.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <vector>

#include "viewer/output/sauce/display_text.h"

namespace scenova {

namespace {

constexpr std::string_view kSignature = "SAUCE00";
constexpr uint8_t kCtrlZ = 26;
constexpr std::streamoff kScanBlock = 4096;

// Field offsets and widths within the record.
struct Field {
  std::size_t offset, width;
};
constexpr Field kTitle{7, 35}, kAuthor{42, 20}, kGroup{62, 20}, kDate{82, 8};

// Padded with spaces by the standard, with NULs by some tools: a NUL ends the text. Bytes 1-31 are
// the PC's picture characters, so no control code ever reaches a terminal.
std::string textField(std::span<const uint8_t, kSauceRecordSize> record, Field field) {
  const auto bytes = record.subspan(field.offset, field.width);
  const auto end = std::find(bytes.begin(), bytes.end(), 0);
  auto last = end;
  while (last != bytes.begin() && *(last - 1) == ' ') --last;
  return cp437ToUtf8(std::span<const uint8_t>(bytes.begin(), last));
}

int digits(std::span<const uint8_t> bytes) {
  int value = 0;
  for (const uint8_t b : bytes) {
    if (b < '0' || b > '9') return -1;
    value = value * 10 + (b - '0');
  }
  return value;
}

std::string dateField(std::span<const uint8_t, kSauceRecordSize> record) {
  const auto bytes = record.subspan(kDate.offset, kDate.width);
  const int year = digits(bytes.subspan(0, 4)), month = digits(bytes.subspan(4, 2)), day = digits(bytes.subspan(6, 2));
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) + "-" + std::string(text.substr(6, 2));
}

// Whether a Ctrl-Z lies in the first `before` bytes of the stream, looking back from there a block
// at a time (usually the byte just before the record is the Ctrl-Z).
bool ctrlZBefore(std::ifstream& in, std::streamoff before) {
  std::vector<char> block(kScanBlock);
  for (std::streamoff end = before; end > 0;) {
    const std::streamoff start = std::max<std::streamoff>(0, end - kScanBlock);
    in.seekg(start);
    if (!in.read(block.data(), end - start)) return false;
    if (std::find(block.begin(), block.begin() + (end - start), static_cast<char>(kCtrlZ)) !=
        block.begin() + (end - start))
      return true;
    end = start;
  }
  return false;
}

}  // namespace

std::optional<SauceRecord> parseSauceRecord(std::span<const uint8_t, kSauceRecordSize> record) {
  if (!std::equal(kSignature.begin(), kSignature.end(), record.begin())) return std::nullopt;
  return SauceRecord{textField(record, kTitle), textField(record, kAuthor), textField(record, kGroup),
                     dateField(record)};
}

std::optional<SauceRecord> parseSauceOfFile(std::span<const uint8_t> file) {
  if (file.size() < kSauceRecordSize) return std::nullopt;
  const size_t start = file.size() - kSauceRecordSize;
  if (std::find(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start), kCtrlZ) ==
      file.begin() + static_cast<std::ptrdiff_t>(start))
    return std::nullopt;
  return parseSauceRecord(file.subspan(start).first<kSauceRecordSize>());
}

std::optional<SauceRecord> readSauce(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in || !in.seekg(0, std::ios::end)) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < kSauceRecordSize) return std::nullopt;
  std::array<uint8_t, kSauceRecordSize> record{};
  in.seekg(size - kSauceRecordSize);
  if (!in.read(reinterpret_cast<char*>(record.data()), kSauceRecordSize)) return std::nullopt;
  auto parsed = parseSauceRecord(record);
  if (!parsed || !ctrlZBefore(in, size - kSauceRecordSize)) return std::nullopt;
  return parsed;
}

std::string sauceCredit(const SauceRecord& record) {
  if (record.author.empty()) return record.title;
  if (record.title.empty()) return "by " + record.author;
  return record.title + " by " + record.author;
}

std::string sauceInfo(const std::string& name, const std::optional<SauceRecord>& record) {
  std::string text = name + "\n";
  if (!record) return text;
  text += "  title:  " + record->title + "\n";
  text += "  author: " + record->author + "\n";
  text += "  group:  " + record->group + "\n";
  text += "  date:   " + record->date + "\n";
  return text;
}

}  // namespace scenova
