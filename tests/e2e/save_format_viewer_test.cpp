// The save-format viewer (F6 on the data screen) in whole-program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::ChartLines;

using e2e::Snapshot;

std::string Number3(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), ' ') + s;
}

// The window from column 9 to 58 and row 4 to 21 with lines top+1..top+16,
// its frame, title, footer and shadow.
void ExpectViewer(const Snapshot& shot, const std::vector<std::string>& lines, int top) {
  ASSERT_EQ(shot.rows.size(), 25u);
  EXPECT_EQ(shot.Text(4, 9, 31), "\xC9\xCD DATA - (Save File Format) \xCD\xCD");
  EXPECT_EQ(shot.Text(4, 58, 1), "\xBB");
  EXPECT_TRUE(shot.AttrsAre(4, 9, 50, 0x70));
  EXPECT_EQ(shot.Text(21, 9, 50),
            "\xC8\xCD Use \x18/\x19/PgUp/PgDn to scroll \xCD\xCD\xCD Esc to Exit \xCD\xCD\xBC");
  EXPECT_TRUE(shot.AttrsAre(21, 9, 50, 0x70));
  for (int r = 1; r <= 16; ++r) {
    const int n = top + r;
    const std::string line = Number3(n) + ". " + lines[static_cast<std::size_t>(n - 1)];
    SCOPED_TRACE("line " + std::to_string(n));
    EXPECT_EQ(shot.Text(r + 4, 9, 50), "\xBA" + line + std::string(48 - line.size(), ' ') + "\xBA");
    EXPECT_EQ(shot.Attr(r + 4, 9), 0x70);
    EXPECT_TRUE(shot.AttrsAre(r + 4, 10, 48, 0x20));
    EXPECT_EQ(shot.Attr(r + 4, 58), 0x70);
    EXPECT_TRUE(shot.AttrsAre(r + 4, 59, 2, 0x08));  // the shadow
  }
  EXPECT_TRUE(shot.AttrsAre(22, 11, 50, 0x08));
}

TEST(SaveFormatViewer, ListsTheFileLinesAndScrolls) {
  e2e::Session session;
  session.CopyExample("SALES.QVX");
  const auto lines = ChartLines(session.ReadFile("SALES.QVX"));
  ASSERT_EQ(lines.size(), 885u);
  const std::string keys =
      "<F2><shot:data><F6><shot:first><Down><Down><shot:down2><PgDn><shot:pgdn><PgUp><PgUp><shot:"
      "pgup>"
      "<End><shot:end><PgDn><Down><shot:still><Up><shot:up><Home><shot:home><Up><shot:top>x<shot:x>"
      "<Esc><shot:back>";
  const auto run = session.Run({"SALES"}, keys);
  EXPECT_EQ(run.status, 3) << run.err;
  const struct {
    const char* shot;
    int top;
  } cases[] = {{"first", 0},   {"down2", 2}, {"pgdn", 18}, {"pgup", 0}, {"end", 869},
               {"still", 869}, {"up", 868},  {"home", 0},  {"top", 0},  {"x", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    ExpectViewer(session.Shot(c.shot), lines, c.top);
  }
  // 872 holds the first title, 870 and 871 the axis limits.
  EXPECT_EQ(session.Shot("end").Text(7, 10, 20), "872. Quarterly Sales");
  EXPECT_EQ(session.Shot("end").Text(5, 10, 6), "870. 0");
  // A colour cell shows with its blank.
  EXPECT_EQ(session.Shot("first").Text(5, 10, 6), "  1. 0");

  // Esc gives back the data screen as it was.
  const Snapshot data = session.Shot("data"), back = session.Shot("back");
  EXPECT_EQ(back.rows, data.rows);
  EXPECT_EQ(back.attrs, data.attrs);
}

}  // namespace
