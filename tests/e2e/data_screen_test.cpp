// The data screen in whole-program runs: start-up with and without a chart,
// the grid row by row and attribute by attribute, and scrolling.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::ChartLines;

using e2e::Snapshot;

// What the data screen shows of a chart, rows 2..23 and 25 in full, with
// their attributes; row 1 and row 24 belong to the menus.
struct ExpectedScreen {
  // There are 26 entries so that the screen's one-based row numbers index directly; entry 0 is
  // never compared.
  std::vector<std::string> rows = std::vector<std::string>(26, std::string(80, ' '));
  std::vector<std::vector<uint8_t>> attrs =
      std::vector<std::vector<uint8_t>>(26, std::vector<uint8_t>(80, 0x1F));

  // Takes one-based positions and cuts the text off after column 80: five characters at column 78
  // fill only 78, 79 and 80. The row is not checked. Later calls overwrite earlier ones, so the
  // constructor has to draw frames before the texts that lie on them.
  void Put(int row, int col, const std::string& text, uint8_t attr) {
    for (std::size_t i = 0; i < text.size() && col - 1 + static_cast<int>(i) < 80; ++i) {
      rows[row][static_cast<std::size_t>(col - 1) + i] = text[i];
      attrs[row][static_cast<std::size_t>(col - 1) + i] = attr;
    }
  }

  // Builds the expectation from the chart file's own lines, with offset as the number of grid rows
  // scrolled away, 0 to 45. The highest line read is index 867, so lines must hold at least 868
  // entries. The caller supplies the blank in front of typeName.
  ExpectedScreen(const std::vector<std::string>& lines, int offset, const std::string& typeName,
                 const std::string& current) {
    // Here k counts from one, so cell9(1) is lines[442]. As used below, 1 to 360 are the values,
    // sixty for each of six series, 361 to 420 the row names and 421 to 426 the series labels.
    auto cell9 = [&](int k) { return lines[static_cast<std::size_t>(442 + k - 1)]; };
    for (int row = 2; row <= 24; ++row) {
      Put(row, 1, "\xBA", 0x4F);
      Put(row, 80, "\xBA", 0x4F);
    }
    Put(25, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", 0x4F);
    // Goes over the border just drawn, so it must come after it.
    Put(25, 3, " Quorva Charting Program ", 0x4F);
    // Makes one 75-character grid line for columns 3 to 77. Since index 0 is column 3, the bar of
    // column 7 lands at index 4 and the one of column 67 at index 64.
    auto rule = [](char l, char x, char r, char run) {
      std::string s(75, run);
      s.front() = l;
      s.back() = r;
      for (int bar = 7; bar <= 67; bar += 10) s[static_cast<std::size_t>(bar - 3)] = x;
      return s;
    };
    Put(3, 3, rule('\xDA', '\xC2', '\xBF', '\xC4'), 0x1F);
    Put(4, 3, rule('\xB3', '\xB3', '\xB3', ' '), 0x1F);
    Put(5, 3, rule('\xC3', '\xC5', '\xB4', '\xC4'), 0x1F);
    for (int row = 6; row <= 20; ++row) Put(row, 3, rule('\xB3', '\xB3', '\xB3', ' '), 0x1F);
    Put(21, 3, rule('\xC0', '\xC1', '\xD9', '\xC4'), 0x1F);
    Put(4, 8, "NAMES", 0x1F);
    // The fifteen visible rows sit on screen rows 6 to 20. With offset 45 the last one has v = 60,
    // which reads name 420 and, for the sixth series, value 360, the ends of their blocks.
    for (int r = 1; r <= 15; ++r) {
      const int v = offset + r;
      // Single digits get a leading blank, so the dot stays in column 6 for both " 1." and "46.".
      Put(5 + r, 4, (v < 10 ? " " : "") + std::to_string(v) + ".", 0x1F);
      Put(5 + r, 8, cell9(360 + v), 0x1E);
      // Series s starts at column 10 * s + 8, just right of its bar. Nine characters fit before
      // the next bar; a longer text would overwrite that bar in the expectation.
      for (int s = 1; s <= 6; ++s) Put(5 + r, 10 * s + 8, cell9(60 * (s - 1) + v), 0x1E);
    }
    for (int s = 1; s <= 6; ++s) Put(4, 10 * s + 8, cell9(420 + s), 0x1E);
    Put(22, 4, "Chart Type : " + typeName, 0x1F);
    // The caption takes 15 characters, columns 47 to 61, so the file name starts at column 62.
    Put(22, 47, " Current File: " + current, 0x1F);
  }
};

// Checks rows 2..23 and 25 of a snapshot, character by character and
// attribute by attribute, and the attributes of the frame and status rows.
void ExpectDataScreen(const Snapshot& shot, const ExpectedScreen& want) {
  // A snapshot that could not be read has no rows, so this gives one failure instead of one for
  // each cell. It leaves only this function; the calling test goes on.
  ASSERT_EQ(shot.rows.size(), 25u);
  for (int row = 2; row <= 25; ++row) {
    if (row == 24) continue;
    EXPECT_EQ(shot.Row(row), want.rows[row]) << "row " << row;
    for (int col = 1; col <= 80; ++col)
      EXPECT_EQ(shot.Attr(row, col), want.attrs[row][static_cast<std::size_t>(col - 1)])
          << "row " << row << " col " << col;
  }
  EXPECT_EQ(shot.Text(1, 1, 2), "\xC9\xCD");
  EXPECT_EQ(shot.Text(1, 80, 1), "\xBB");
  EXPECT_EQ(shot.Text(1, 3, 12), "   ChartType");
  EXPECT_EQ(shot.Attr(1, 1), 0x4F);
  EXPECT_EQ(shot.Attr(1, 80), 0x4F);
  // Covers columns 2 to 79, between the two border cells.
  EXPECT_TRUE(shot.AttrsAre(24, 2, 78, 0x70));
}

std::string Repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key;
  return s;
}

class DataScreenTest : public ::testing::Test {
 protected:
  // CopyExample reports no error, so a missing example shows up here as a line count of 0. A
  // failed assertion in SetUp keeps the test body from running, and the count makes the line
  // indexes used by ExpectedScreen valid.
  void SetUp() override {
    session.CopyExample("SALES.QVX");
    sales = ChartLines(session.ReadFile("SALES.QVX"));
    ASSERT_EQ(sales.size(), 885u);
  }
  e2e::Session session;
  std::vector<std::string> sales;
};

TEST_F(DataScreenTest, WithoutAChartTheDefaultsShowUnderTheFilesMenu) {
  // Runs whose keys stop without quitting are expected to end with status 3; only the quit test
  // expects 0.
  const auto run = session.Run({}, "<shot:start><F2><shot:data>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot start = session.Shot("start");
  ASSERT_EQ(start.mode, "text");
  EXPECT_NE(start.Row(3).find("Get"), std::string::npos);  // the Files menu is down
  // Of a reset document the grid shows only the set labels.
  std::vector<std::string> lines(885);
  // Label 1 goes to index 862, the line that cell9(421) reads.
  for (int s = 1; s <= 6; ++s) lines[442 + 420 + s - 1] = "Label #" + std::to_string(s);
  ExpectDataScreen(session.Shot("data"), ExpectedScreen(lines, 0, " Vertical Bar", ""));
}

TEST_F(DataScreenTest, AChartNamedAtStartShowsItsValuesAndName) {
  const auto run = session.Run({"SALES"}, "<shot:start><F2><shot:data>");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(session.Shot("start").Row(3).find("Graph"),
            std::string::npos);  // the View menu is down
  const Snapshot data = session.Shot("data");
  ExpectDataScreen(data, ExpectedScreen(sales, 0, " Vertical Bar", "SALES.QVX"));
  // These fixed texts do not depend on the line arithmetic in ExpectedScreen, so they also catch a
  // wrong index there.
  EXPECT_EQ(data.Text(6, 8, 2), "Q1");
  EXPECT_EQ(data.Text(4, 18, 5), "North");
  EXPECT_EQ(data.Text(22, 47, 24), " Current File: SALES.QVX");
}

TEST_F(DataScreenTest, ANameIsFoundInItsDirectoryWhateverItsCase) {
  // The file exists only in lower case, while the argument is upper case with a directory and no
  // extension. The screen is expected to show the bare name in upper case.
  session.CopyExample("TREND.QVX", "trend.qvx");
  const auto run = session.Run({session.Dir() + "/TREND"}, "<F2><shot:data>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot data = session.Shot("data");
  ExpectDataScreen(
      data, ExpectedScreen(ChartLines(session.ReadFile("trend.qvx")), 0, " Line", "TREND.QVX"));
}

TEST_F(DataScreenTest, DownStopsAtTheLastPage) {
  // Sixty rows with fifteen in view leave 45 as the last offset, so the final five presses must
  // change nothing.
  const auto run = session.Run({"SALES"}, "<F2>" + Repeat("<Down>", 50) + "<shot:bottom>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot bottom = session.Shot("bottom");
  ExpectDataScreen(bottom, ExpectedScreen(sales, 45, " Vertical Bar", "SALES.QVX"));
  EXPECT_EQ(bottom.Text(6, 4, 3), "46.");
  EXPECT_EQ(bottom.Text(20, 4, 3), "60.");
}

TEST_F(DataScreenTest, PageKeysAtTheirEdges) {
  // One run carries the offset from step to step, so changing a key shifts all later shots; the
  // notes at the right give the offsets reached. From 29 a page down reaches 44, from 30 exactly
  // 45. From 16 a page up leaves 1, from 15 it leaves 0.
  const std::string keys = "<F2>" + Repeat("<Down>", 29) + "<PgDn><shot:from29>" +  // 44
                           Repeat("<Up>", 14) + "<PgDn><shot:from30>" +             // 45
                           "<PgUp><PgUp><PgUp><shot:top>" +                         // 30, 15, 0
                           Repeat("<Down>", 16) + "<PgUp><shot:from16>" +           // 1
                           Repeat("<Down>", 14) + "<PgUp><shot:from15>" +           // 0
                           "<Up><PgUp><shot:still0>";
  const auto run = session.Run({"SALES"}, keys);
  EXPECT_EQ(run.status, 3) << run.err;
  const struct {
    const char* shot;
    int offset;
  } cases[] = {{"from29", 44}, {"from30", 45}, {"top", 0},
               {"from16", 1},  {"from15", 0},  {"still0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    ExpectDataScreen(session.Shot(c.shot),
                     ExpectedScreen(sales, c.offset, " Vertical Bar", "SALES.QVX"));
  }
}

TEST_F(DataScreenTest, TheKeysThatLeaveTheGrid) {
  const auto run = session.Run(
      {"SALES"},
      "<F2><shot:data><F1><shot:help><Esc><shot:afterhelp><Esc><shot:esc><F2>/<shot:bar>"
      "<Esc><Esc><F2><F3><shot:f3><F2>/vg<shot:graph>x<shot:aftergraph>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot data = session.Shot("data");
  EXPECT_EQ(data.Text(24, 2, 17), " F1-help\xB3 F2-pull");
  EXPECT_NE(session.Shot("help").Row(16).find("Help for \"Data Screen\""), std::string::npos);
  const Snapshot afterHelp = session.Shot("afterhelp");
  // Compares whole screens, menu rows included, so closing help must restore every cell.
  EXPECT_EQ(afterHelp.rows, data.rows);
  EXPECT_EQ(afterHelp.attrs, data.attrs);
  // Esc, like F2, opens the menus along the remembered path: the View menu.
  EXPECT_NE(session.Shot("esc").Row(3).find("Graph"), std::string::npos);
  // "/" opens the top bar alone: the grid stays uncovered.
  const Snapshot bar = session.Shot("bar");
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(bar.Row(row), data.Row(row)) << row;
  // F3 turns the grid into the input data form, its mode line over the grid.
  const Snapshot f3 = session.Shot("f3");
  EXPECT_EQ(f3.Text(2, 2, 18), "  INPUT DATA MODE ");
  // Starts at row 3 because the mode line has replaced row 2.
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(f3.Row(row), data.Row(row)) << row;
  // Graph draws the chart; a key brings back the data screen with the View menu.
  EXPECT_EQ(session.Shot("graph").mode, "graphics");
  const Snapshot after = session.Shot("aftergraph");
  EXPECT_EQ(after.mode, "text");
  EXPECT_NE(after.Row(3).find("Graph"), std::string::npos);
  EXPECT_EQ(after.Text(6, 8, 2), "Q1");
}

TEST_F(DataScreenTest, QuitEndsTheProgramWithStatusZero) {
  const auto run = session.Run({"SALES"}, "<F2>/qq");
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(DataScreenTest, BadChartNamesStartWithTheDefaults) {
  std::string junk;
  // The step 7919 is odd, so each run of 256 bytes holds every byte value once, beginning 0, 239,
  // 222.
  for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 7919) % 256));
  session.WriteFile("JUNK.QVX", junk);
  ::mkdir(session.Path("DIR.QVX").c_str(), 0755);
  // The flag only tells whether row 22 should show the file's name; in each case the program must
  // still start and reach the data screen.
  const struct {
    std::string name;
    bool loads;
  } cases[] = {{"JUNK", true},
               {"DIR", false},
               {std::string(300, 'x'), false},
               {"no/such/dir/x", false},
               {"\x01\xff*?", false}};
  for (const auto& c : cases) {
    // Shortened so that the 300-character name does not flood the failure message.
    SCOPED_TRACE(c.name.substr(0, 20));
    const auto run = session.Run({c.name}, "<F2><shot:data>");
    EXPECT_EQ(run.status, 3) << run.err;
    const Snapshot data = session.Shot("data");
    ASSERT_EQ(data.rows.size(), 25u);
    EXPECT_EQ(data.Text(22, 47, 15), " Current File: ");
    EXPECT_EQ(data.Text(22, 62, 3), c.loads ? "JUN" : "   ");
  }
}

}  // namespace
