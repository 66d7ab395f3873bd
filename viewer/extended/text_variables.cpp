// Expansion of $DATE$ and $TIME$, and the level-0 text commands that draw it.
#include "viewer/extended/text_variables.h"

#include <cstdio>
#include <cstring>

#include "viewer/commands/text_commands.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"

namespace scenova {

namespace {

constexpr std::string_view kDate = "$DATE$";
constexpr std::string_view kTime = "$TIME$";

// The command again with its text expanded; the original when nothing changed.
void drawExpanded(ViewerContext& ctx, const ScriptCommand& cmd, CommandHandler handler) {
  // The text runs to the first NUL byte or to cmd.length, whichever comes first.
  const std::string_view original(cmd.text, strnlen(cmd.text, cmd.length));
  const std::string expanded = expandTextVariables(original, extendedOf(ctx));
  // An expansion too long for kArgumentBufferSize falls back to the command as written, so the
  // handler never gets more text than the unexpanded path could give it.
  if (expanded == original || expanded.size() >= kArgumentBufferSize) {
    handler(ctx, cmd);
    return;
  }
  ScriptCommand copy = cmd;
  // The copy points into `expanded`, which lives only until this function returns, so the handler
  // may use the text only during the call.
  copy.text = expanded.c_str();
  copy.length = static_cast<uint16_t>(expanded.size());
  handler(ctx, copy);
}

}  // namespace

void setFileStamp(ExtendedState& state, std::time_t modified) {
  std::tm t{};
  // When the conversion fails, both strings end up empty, which expandTextVariables reads as a
  // time that is not known.
  if (localtime_r(&modified, &t) == nullptr) {
    state.fileDate.clear();
    state.fileTime.clear();
    return;
  }
  char date[32], time[32];
  // MM/DD/YY with a two-digit year that stays in 0..99 even for a negative tm_year: tm_year 124
  // gives 24, and tm_year -1 gives -1 + 100 = 99.
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, (t.tm_year % 100 + 100) % 100);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  state.fileDate = date;
  state.fileTime = time;
}

std::string expandTextVariables(std::string_view text, const ExtendedState& state) {
  if (state.fileDate.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Near the end, substr returns fewer than six characters and the comparison fails. Replaced
    // text is not scanned again, and "$$DATE$" copies one '$' and then matches.
    if (text.substr(i, kDate.size()) == kDate) {
      out += state.fileDate;
      i += kDate.size();
    } else if (text.substr(i, kTime.size()) == kTime) {
      out += state.fileTime;
      i += kTime.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

void commandTextAtExpanded(ViewerContext& ctx, const ScriptCommand& cmd) { drawExpanded(ctx, cmd, commandTextAt); }
void commandTextExpanded(ViewerContext& ctx, const ScriptCommand& cmd) { drawExpanded(ctx, cmd, commandText); }

}  // namespace scenova
