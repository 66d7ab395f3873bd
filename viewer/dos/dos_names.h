// The rules of DOS names that every part of the viewer shares: ASCII case folding (never the
// locale's), the drive letter, and a C string's end inside a longer text.
#pragma once

#include <string_view>

namespace scenova {

// a-z to A-Z; every other byte unchanged.
constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "C:" and the like at the start of a name: an ASCII letter and a colon; empty when there is none.
constexpr std::string_view driveOf(std::string_view name) {
  const bool letter = !name.empty() && asciiUpper(name[0]) >= 'A' && asciiUpper(name[0]) <= 'Z';
  return (letter && name.size() >= 2 && name[1] == ':') ? name.substr(0, 2) : std::string_view{};
}

constexpr std::string_view withoutDrive(std::string_view name) { return name.substr(driveOf(name).size()); }

constexpr bool isDosSeparator(char c) { return c == '\\' || c == '/'; }

// The text as a C string reads it: up to its first NUL, or all of it.
constexpr std::string_view textUpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace scenova
