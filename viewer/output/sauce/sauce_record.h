// The SAUCE record: the 128-byte trailer that art files carry after their Ctrl-Z, naming the
// picture, its author, group and date. Read for the window title and --info; nothing else uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace scenova {

inline constexpr int kSauceRecordSize = 128;

// The text fields as UTF-8 (CP437 as the PC showed it), padding removed; date as YYYY-MM-DD, or
// empty when the record's date is not a real CCYYMMDD date.
struct SauceRecord {
  std::string title, author, group, date;
};

// The fields of one 128-byte record; nullopt without its "SAUCE00" signature. The record's
// lengths (file size, comment count) are never read.
std::optional<SauceRecord> parseSauceRecord(std::span<const uint8_t, kSauceRecordSize> record);

// The record that ends a file, when a Ctrl-Z comes before it (so the viewer never draws it).
std::optional<SauceRecord> parseSauceOfFile(std::span<const uint8_t> file);

// Reads the record of the file at path: its last 128 bytes, and the bytes before them only as
// far back as the nearest Ctrl-Z. No record (or an unreadable file): nullopt.
std::optional<SauceRecord> readSauce(const std::string& path);

// Title and author for a window title or a terminal line: "Title by Author", "Title",
// "by Author", or empty.
std::string sauceCredit(const SauceRecord& record);

// The --info lines of one file: its name, then the four fields when it has a record.
std::string sauceInfo(const std::string& name, const std::optional<SauceRecord>& record);

}  // namespace scenova
