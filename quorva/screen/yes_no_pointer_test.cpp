/*
 * Checks YesNoClickKeys on a text screen with two questions and one row of loose letters: hits
 * give the clicked letter as a key, and near misses give an empty list.
 */
#include "quorva/screen/yes_no_pointer.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Aims at the middle of an 8 by 14 pixel cell: column 16, row 3 becomes x 124, y 35.
std::vector<pc::Key> At(const pc::TextScreen& screen, int col, int row) {
  return YesNoClickKeys(
      screen, pc::Pointer{pc::Pointer::Kind::Click, (col - 1) * 8 + 4, (row - 1) * 14 + 7});
}

TEST(YesNoPointer, OnlyTheYAndTheNOfTheQuestion) {
  pc::TextScreen screen;
  const auto write = [&](int col, int row, std::string_view text) {
    for (const char c : text) screen.Put(col++, row, static_cast<uint8_t>(c), 0x07);
  };
  write(1, 3, "Are you sure? (Y/N) => ");  // ( at 15, Y 16, N 18
  write(1, 5, "  Y or N => YN");
  write(1, 7, "Yes, No, YN");
  const std::vector<pc::Key> yes{pc::Key{'Y', 0}}, no{pc::Key{'N', 0}}, none;
  EXPECT_EQ(At(screen, 16, 3), yes);
  EXPECT_EQ(At(screen, 18, 3), no);
  EXPECT_EQ(At(screen, 15, 3), none);
  EXPECT_EQ(At(screen, 17, 3), none);
  EXPECT_EQ(At(screen, 3, 5), yes);
  EXPECT_EQ(At(screen, 8, 5), no);
  EXPECT_EQ(At(screen, 13, 5), none);  // a Y beside the question
  EXPECT_EQ(At(screen, 1, 7), none);
  // Row 4 is blank; the Y straight above it must not count, as the search reads the clicked row
  // alone.
  EXPECT_EQ(At(screen, 16, 4), none);
  EXPECT_EQ(YesNoClickKeys(screen, pc::Pointer{pc::Pointer::Kind::WheelUp}), none);
  EXPECT_EQ(YesNoClickKeys(screen, pc::Pointer{pc::Pointer::Kind::Click, 5000, 5000}), none);
}

}  // namespace
}  // namespace quorva
