// Border flood fill with the current fill pattern and colour.
//
// A run is a maximal stretch of one row without the border colour, inside the clip rectangle.
// Each run is listed once (its pixels are marked), so the work is bounded by the screen whatever
// the pattern paints, and the fill always ends. Runs wait on an explicit stack (at most one entry
// per run), never on the call stack.
// A fill of one colour (solid, or any pattern in colour 0) treats a run next to the filled ones that
// is already all of that colour as filled before: it neither paints it nor spreads through it, as
// the reference pictures show at rows already of the fill's colour. Patterned fills enter every run,
// so a sparse pattern over a black area fills all of it.
// The work list holds at most 1,024 runs, as the library's 4,096-byte buffer did: when it is full the
// fill stops where it is, leaving the region part filled. Only a fill that cannot tell what it has
// painted (see relistPieces) comes near that in practice.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fill_rows.h"

namespace bgi {
namespace {

using Run = FillRun;

constexpr std::size_t kWorkListRuns = 1024;
constexpr int16_t kRelisted = 2;  // the parentDir of a piece listed again: dropped when its turn comes

// kRelists: the fill cannot tell the pieces of the runs it has painted from unfilled runs (see
// relistPieces); a parameter of the type so that other fills' scanning loop is left as it was.
template <bool kRelists>
class RegionFinder {
 public:
  RegionFinder(Framebuffer& screen, const ClipRect& clip, uint8_t border, const PatternRows& paint,
               FloodFillMemory& memory)
      : screen_(screen), clip_(clip), border_(border), paint_(paint), listed_(memory.listed), runs_(memory.runs) {
    // The bitmap is left all clear by the fill before (see ~RegionFinder); only the first is cleared whole.
    if (listed_.size() != static_cast<std::size_t>(kScreenHeight) * kWords)
      listed_.assign(static_cast<std::size_t>(kScreenHeight) * kWords, 0);
    runs_.clear();
  }

  // Clears the rows this fill marked, which are far fewer than the screen's for most fills.
  ~RegionFinder() {
    if (markedTop_ <= markedBottom_)
      std::memset(listedRow(markedTop_), 0,
                  static_cast<std::size_t>(markedBottom_ + 1 - markedTop_) * kWords * sizeof(uint64_t));
  }

  // The box of the runs listed so far: every pixel painted lies in it.
  void addMarked(ChangedArea& changed) const { changed.add(markedLeft_, markedTop_, markedRight_, markedBottom_); }

  // Fills every run connected to the seed, which must be inside the clip and not the border colour,
  // or as many as the work list lets it reach.
  void fill(int x, int y) {
    list(runAt(x, y, true));
    while (!runs_.empty() && !full_) {  // last in, first out: the fill sweeps on in one direction
      const Run r = popRun();
      if (r.parentDir == kRelisted) continue;
      // The clip's outermost columns never lead into the rows above and below (as the classic
      // library did: a gap in a border at the screen's side edge lets no fill through).
      const int from = std::max<int>(r.left, clip_.left + 1), to = std::min<int>(r.right, clip_.right - 1);
      for (int dir = -1; dir <= 1; dir += 2) {
        const int y2 = r.y + dir;
        if (y2 >= clip_.top && y2 <= clip_.bottom) scanNeighbour(r, dir, from, to);
      }
    }
  }

 private:
  static constexpr int kWords = kScreenWidth / 64;  // 640 bits a row

  const uint8_t* row(int y) const { return screen_.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth; }
  uint64_t* listedRow(int y) { return listed_.data() + static_cast<std::size_t>(y) * kWords; }

  // The run through (x, y), which is not the border colour; searches leftwards only when asked.
  [[gnu::always_inline]] Run runAt(int x, int y, bool searchLeft) const {
    const uint8_t* p = row(y);
    int left = x;
    while (searchLeft && left > clip_.left && p[left - 1] != border_) --left;
    const void* stop = std::memchr(p + x, border_, static_cast<std::size_t>(clip_.right - x + 1));
    const int right = stop ? static_cast<int>(static_cast<const uint8_t*>(stop) - p) - 1 : clip_.right;
    return {y, left, right, 0, 0, -1};
  }

  // Marks the run as listed, paints it and queues it. Painting at once is safe: later searches
  // stop at the border pixels that bound each run on the screen as it was, before they could
  // reach a painted one.
  [[gnu::always_inline]] void list(const Run& r) {
    mark(r);
    paint_.fill(screen_, r.y, r.left, r.right);
    push(r);
  }

  // The run last queued, taken off the list a field at a time (see takeRun).
  [[gnu::always_inline]] Run popRun() { return takeRun(runs_); }

  // Queues a run, or ends the fill when the work list is full.
  [[gnu::always_inline]] void push(const Run& r) {
    if (runs_.size() >= kWorkListRuns) {
      full_ = true;
      return;
    }
    runs_.push_back(r);
  }

  // A patterned fill whose 0 bits paint the border colour (0), into an area already of the fill
  // colour, leaves of each run it paints only pieces of the fill colour between border pixels, which
  // look just like the area not yet filled: it lists every such piece it scans past again (the row
  // it came from included), so its work list soon fills and it gives up near its seed, as the
  // reference pictures show. Lists the pieces that start in columns from..to of row y, all listed.
  [[gnu::noinline]] void relistPieces(int y, int from, int to) {
    const uint8_t* p = row(y);
    for (int x = from; x <= to && !full_; ++x) {
      if (p[x] == border_) continue;
      Run piece = runAt(x, y, true);
      piece.parentDir = kRelisted;
      push(piece);
      x = piece.right + 1;  // piece.right + 1 is the border colour or outside the clip
    }
  }

  // Marks every pixel of the run as listed: a run is listed whole or not at all.
  [[gnu::always_inline]] void mark(const Run& r) {
    markedTop_ = std::min<int>(markedTop_, r.y);
    markedBottom_ = std::max<int>(markedBottom_, r.y);
    markedLeft_ = std::min<int>(markedLeft_, r.left);
    markedRight_ = std::max<int>(markedRight_, r.right);
    uint64_t* bits = listedRow(r.y);
    // Columns are never negative: unsigned, the divisions and remainders are plain shifts and masks.
    const auto left = static_cast<unsigned>(r.left), right = static_cast<unsigned>(r.right);
    const unsigned firstWord = left / 64, lastWord = right / 64;
    const uint64_t firstMask = ~uint64_t{0} << (left % 64);
    const uint64_t lastMask = ~uint64_t{0} >> (63 - right % 64);
    if (firstWord == lastWord) {
      bits[firstWord] |= firstMask & lastMask;
    } else {
      bits[firstWord] |= firstMask;
      for (unsigned w = firstWord + 1; w < lastWord; ++w) bits[w] = ~uint64_t{0};
      bits[lastWord] |= lastMask;
    }
  }

  // The first column from x (not negative) on that is not listed (kScreenWidth if none).
  int nextUnlisted(int y, int x) {
    const uint64_t* bits = listedRow(y);
    const auto column = static_cast<unsigned>(x);
    if (column >= kScreenWidth) return kScreenWidth;
    uint64_t free = ~bits[column / 64] & (~uint64_t{0} << (column % 64));
    for (unsigned word = column / 64;;) {
      if (free) return static_cast<int>(word * 64 + static_cast<unsigned>(__builtin_ctzll(free)));
      if (++word >= kWords) return kScreenWidth;
      free = ~bits[word];
    }
  }

  // Scans the row above (dir -1) or below (+1) the run, which lies inside the clip, over columns
  // from..to; under its parent only where the parent did not reach.
  [[gnu::always_inline]] void scanNeighbour(const Run& r, int dir, int from, int to) {
    if (dir == r.parentDir && !kRelists) {
      scanRow(r.y + dir, from, std::min(to, r.parentLeft - 1), r);
      scanRow(r.y + dir, std::max(from, r.parentRight + 1), to, r);
    } else {
      scanRow(r.y + dir, from, to, r);
    }
  }

  // Lists every run of row y that touches columns from..to and is not listed yet (and, for a fill
  // that relists pieces, every piece of the listed ones again).
  [[gnu::always_inline]] void scanRow(int y, int from, int to, const Run& parent) {
    if (full_) return;
    const uint8_t* p = row(y);
    int x = from;
    while (x <= to) {
      const int unlisted = nextUnlisted(y, x);
      if (kRelists && unlisted > x) {
        relistPieces(y, x, std::min(unlisted - 1, to));
        if (full_) return;
      }
      x = unlisted;
      if (x > to) return;
      if (p[x] == border_) {
        while (x <= to && p[x] == border_) ++x;
        continue;
      }
      // Past the first column, a run not listed starts just after a border pixel.
      Run r = runAt(x, y, x == from);
      r.parentDir = parent.y - y;
      r.parentLeft = parent.left;
      r.parentRight = parent.right;
      if (paint_.paintsOneColour() && paint_.shows(screen_, y, r.left, r.right)) {
        mark(r);  // filled before: listed, so that it is not looked at again, but not entered
      } else {
        list(r);
        if (full_) return;
      }
      x = r.right + 2;  // r.right + 1 is the border colour or outside the clip
    }
  }

  Framebuffer& screen_;
  ClipRect clip_;
  uint8_t border_;
  const PatternRows& paint_;
  bool full_ = false;              // the work list overflowed: the fill has stopped
  std::vector<uint64_t>& listed_;  // a bit per pixel: its run is listed
  std::vector<Run>& runs_;         // listed runs whose neighbouring rows are still to be scanned, and
                                   // pieces listed again
  int markedTop_ = kScreenHeight, markedBottom_ = -1;  // the rows with marks
  int markedLeft_ = kScreenWidth, markedRight_ = -1;   // and the columns
};

}  // namespace

// A seed outside the clip or on the border colour fills nothing.
void BgiDevice::floodfill(int16_t x, int16_t y, int16_t border) {
  const ClipRect clip = clipRect();
  const int ax = absX(x), ay = absY(y);
  const auto borderColor = static_cast<uint8_t>(border & 0x0F);
  if (clip.empty() || !clip.contains(ax, ay) || screen_.at(ax, ay) == borderColor) return;
  const PatternRows rows(state_);
  if (!rows.paintsOneColour() && borderColor == 0 && screen_.at(ax, ay) == state_.fill.color) {
    RegionFinder<true> finder(screen_, clip, borderColor, rows, fillMemory_);
    finder.fill(ax, ay);
    finder.addMarked(changed_);
  } else {
    RegionFinder<false> finder(screen_, clip, borderColor, rows, fillMemory_);
    finder.fill(ax, ay);
    finder.addMarked(changed_);
  }
}

}  // namespace bgi
