/*
 * Checks the stream encoders without a screen or a printer. Images are built in memory, settings
 * come from SelectPrintMode, and a recording sink keeps the pieces and progress calls, or refuses
 * a chosen piece. The exact bytes matter only in the last test; the others look at how a stream is
 * divided and how it stops.
 */
#include "quorva/print/print_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/print/print_setup.h"

namespace quorva {
namespace {

// A blank 640 x 350 chart with some dots.
PrintImage Blank(int background = 0) {
  PrintImage image{639, 349, background, {}};
  image.Colours.assign(640 * 350, 0);
  return image;
}
// The position must lie on the 640 x 350 image; nothing checks it here.
void Dot(PrintImage& image, int x, int y, int colour) {
  image.Colours[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] =
      static_cast<uint8_t>(colour);
}
PrintSettings Mode(char mode) {
  PrintSettings p;
  SelectPrintMode(p, mode);
  return p;
}

// Keeps what a stream does: its pieces, its progress, and fails on a piece.
struct Recorder : PrintSink {
  // The number of pieces already kept is the index of the next one, so failAt 3 refuses the
  // fourth. The default of -1 matches no index.
  bool Send(std::string_view bytes) override {
    if (static_cast<int>(pieces.size()) == failAt) return false;
    pieces.emplace_back(bytes);
    return true;
  }
  // Rows stay below 1000, so pass and row can be told apart: 3350 is row 350 of pass 3.
  void RowSent(int n, int pass) override { rows.push_back(pass * 1000 + n); }
  void PassDone(int pass) override { passes.push_back(pass); }
  int failAt = -1;
  std::vector<std::string> pieces;
  std::vector<int> rows, passes;
};

TEST(PrintStreams, EachModeSendsItsHeadThenOnePiecePerBandOrRow) {
  const struct {
    char mode;
    std::size_t pieces;  // head, bands or rows (per pass), tail
    int lastRow;         // pass * 1000 + row
    std::vector<int> passes;
  } cases[] = {
      {'1', 1 + 44, 1044, {}},
      {'2', 1 + 80, 1080, {}},
      {'3', 1 + 350 + 1, 1350, {}},
      {'4', 1 + 640 + 1, 1640, {}},
      {'5', 1 + 3 * 350 + 2 + 1, 3350, {1, 2, 3}},
      {'6', 1 + 3 * (1 + 350) + 2 + 1, 3350, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Recorder r;
    EXPECT_TRUE(EncodePrintStream(Blank(), Mode(c.mode), r));
    EXPECT_EQ(r.pieces.size(), c.pieces);
    ASSERT_FALSE(r.rows.empty());
    EXPECT_EQ(r.rows.back(), c.lastRow);
    EXPECT_EQ(r.passes, c.passes);
    std::string all;
    for (const auto& piece : r.pieces) all += piece;
    EXPECT_EQ(all, PrintStreamBytes(Blank(), Mode(c.mode)));
  }
}

TEST(PrintStreams, AFailedPieceEndsTheStreamAtOnce) {
  // One mode for each of the three encoders. The head and two rows go out before the refused
  // piece.
  for (char mode : std::string("135")) {
    Recorder r;
    r.failAt = 3;
    EXPECT_FALSE(EncodePrintStream(Blank(), Mode(mode), r)) << mode;
    EXPECT_EQ(r.pieces.size(), 3u) << mode;
    EXPECT_EQ(r.rows.size(), 2u) << mode;  // the rows sent before it
  }
}

TEST(PrintStreams, OnlyInkedPixelsPrint) {
  // Colour 0 and the background never print; every other colour does.
  PrintImage image = Blank(9);
  Dot(image, 0, 0, 15);
  Dot(image, 1, 0, 9);
  Dot(image, 2, 0, 0);
  Dot(image, 3, 0, 1);
  const std::string s = PrintStreamBytes(image, Mode('3'));
  // Skips the six bytes of the row command to reach the first dots.
  const std::size_t firstRow = s.find("\x1b*b80W") + 6;
  // Pixels 0 and 3 print: 0x80 + 0x10.
  EXPECT_EQ(s[firstRow], '\x90');
  EXPECT_FALSE(image.Inked(-1, 0));
  EXPECT_FALSE(image.Inked(0, 350));
}

}  // namespace
}  // namespace quorva
