// Level-1 T, t and E: a block of text lines set in the current font and colour, each line
// wrapped at the block's right edge and, when asked, justified to both edges.
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"
#include "viewer/extended/text_variables.h"

namespace scenova {

namespace {

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Words [first, last) on one line; spread to the block's width when justified.
void drawLine(bgi::GraphicsDevice& dev, const TextBlock& block, const std::vector<std::string_view>& words,
              std::size_t first, std::size_t last, bool justified) {
  std::string line;
  int16_t inked = 0;
  for (std::size_t w = first; w < last; ++w) {
    if (w > first) line += ' ';
    line += words[w];
    inked = static_cast<int16_t>(inked + dev.textwidth(words[w]));
  }
  const std::size_t gaps = last - first - 1;
  // The words fit, so the spare room is not negative unless their 16-bit widths overflowed (words
  // of hundreds of letters at the largest sizes): such a line is not spread.
  const int spare = (block.right - block.left + 1) - inked;
  if (!justified || gaps == 0 || spare < 0) {
    dev.outtextxy(block.left, block.nextLine, line);
    return;
  }
  const std::size_t widerGaps = static_cast<std::size_t>(spare) % gaps;  // these first gaps take a pixel more
  int x = block.left;
  for (std::size_t w = first; w < last; ++w) {
    dev.outtextxy(static_cast<int16_t>(x), block.nextLine, words[w]);
    const std::size_t gap = w - first;
    x += dev.textwidth(words[w]) + spare / static_cast<int>(gaps) + (gap < widerGaps ? 1 : 0);
  }
}

}  // namespace

void commandTextBlock(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 8) return;
  TextBlock& block = extendedOf(ctx).textBlock;
  block.open = true;
  block.left = megaNumAt(cmd.text, 0);
  block.top = megaNumAt(cmd.text, 2);
  block.right = megaNumAt(cmd.text, 4);
  block.bottom = megaNumAt(cmd.text, 6);
  block.nextLine = block.top;
}

// Words go on the line while they fit; a word wider than the block stands alone. The last line
// of a justified paragraph stays flush left.
void commandTextBlockLine(ViewerContext& ctx, const ScriptCommand& cmd) {
  TextBlock& block = extendedOf(ctx).textBlock;
  if (!block.open || cmd.length < 1) return;
  bgi::GraphicsDevice& dev = ctx.device;
  const bool justify = oneCharFieldAt(cmd.text, 0) == 1;
  const std::string text = expandTextVariables(std::string_view(cmd.text + 1, cmd.length - 1u), extendedOf(ctx));
  const std::vector<std::string_view> words = splitWords(text);
  const int width = block.right - block.left + 1;
  const int16_t lineHeight = dev.textheight("M");
  const int16_t space = dev.textwidth(" ");
  if (words.empty()) block.nextLine = static_cast<int16_t>(block.nextLine + lineHeight);
  std::size_t first = 0;
  while (first < words.size() && block.nextLine <= block.bottom) {
    std::size_t last = first + 1;
    int used = dev.textwidth(words[first]);
    while (last < words.size() && used + space + dev.textwidth(words[last]) <= width) {
      used += space + dev.textwidth(words[last]);
      ++last;
    }
    drawLine(dev, block, words, first, last, justify && last < words.size());
    block.nextLine = static_cast<int16_t>(block.nextLine + lineHeight);
    first = last;
  }
}

void commandTextBlockEnd(ViewerContext& ctx, const ScriptCommand&) { extendedOf(ctx).textBlock.open = false; }

}  // namespace scenova
