// Data-input areas and help in whole-program runs: where the areas open,
// refused values with their tones, NumLock on the status row, values
// rewritten in their standard form, and the help panels.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::Snapshot;

// A run given no chart starts with the "Files" menu open: the first Esc closes it and leaves the
// top bar, the second leaves the bar, so the keys that follow start on the data screen.
constexpr const char* kDataScreen = "<Esc><Esc>";

std::string Repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key;
  return s;
}

int CountLines(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  int n = 0;
  // Whole lines are compared, so "tone 400 500" would not count as "tone 400 50".
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

class MenuInput : public ::testing::Test {
 protected:
  e2e::Session session;
};

TEST_F(MenuInput, TextAreaAtRowNineteenColumnTwelve) {
  // The area, the sub-menu and the menu each take one Esc, which ends on the top bar; there n
  // opens "Notes" without a slash.
  const auto run =
      session.Run({}, std::string(kDataScreen) + "/tft<shot:title><Esc><Esc><Esc>n5t<shot:note>");
  EXPECT_EQ(run.status, 3) << run.err;
  for (const char* name : {"title", "note"}) {
    const Snapshot s = session.Shot(name);
    EXPECT_EQ(s.Text(19, 12, 1), "\xD5") << name;
    EXPECT_EQ(s.Text(20, 13, 15), " Currently:  \"\"") << name;
    EXPECT_EQ(s.Text(21, 13, 15), " Enter text: \xAF ") << name;
    EXPECT_EQ(s.Text(21, 67, 2), "\xAE\xB3") << name;
    // Columns 13 to 67, from the first cell inside the frame to the closing arrow at 67; the frame
    // itself is at 68.
    EXPECT_TRUE(s.AttrsAre(20, 13, 55, 0x60)) << name;
    EXPECT_EQ(s.cursorRow, 21) << name;
    // The prompt starts at column 13 and has its arrow at 26, so typing starts at 27.
    EXPECT_EQ(s.cursorCol, 27) << name;
    EXPECT_TRUE(s.cursorVisible) << name;
  }
}

TEST_F(MenuInput, TitleColourTwentyIsRefusedWithATonePerKey) {
  const auto run =
      session.Run({"--trace=keys.trace"}, std::string(kDataScreen) +
                                              "/tfc20<Enter><shot:err>xx<Esc><shot:after>" +
                                              "<Bksp><Bksp>9<Enter>c<shot:again>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot err = session.Shot("err");
  const std::string message = "ERROR:  0 - 15 (or 16) only. ESC to return..";
  EXPECT_EQ(err.Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_TRUE(err.AttrsAre(24, 2, static_cast<int>(message.size()), 0x74));
  // One tone for the refused Enter and one for each x typed while the message stands; the 9 stored
  // later adds none.
  EXPECT_EQ(CountLines(session.ReadFile("keys.trace"), "tone 400 50"), 3);
  const Snapshot after = session.Shot("after");
  EXPECT_EQ(after.Text(24, 2, 30), " F1-help\xB3 F2-pop \xB3 ESC-return\xB3");
  // The refused 20 stays in the entry field, so two Bksp have to come before the 9.
  EXPECT_EQ(after.Text(7, 56, 2), "20");
  // Stored as " 9": the area opened again shows it.
  EXPECT_EQ(session.Shot("again").Text(6, 56, 2), " 9");
}

TEST_F(MenuInput, NumLockShowsAtColumnSeventy) {
  const auto run = session.Run({}, std::string(kDataScreen) + "/ecrt<shot:open><Esc><shot:closed>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot open = session.Shot("open");
  EXPECT_EQ(open.Text(24, 70, 7), "NUMLOCK");
  EXPECT_TRUE(open.AttrsAre(24, 70, 7, 0x30));
  EXPECT_EQ(open.Text(16, 52, 15), "Currently:   45");
  EXPECT_NE(session.Shot("closed").Text(24, 70, 7), "NUMLOCK");
}

TEST_F(MenuInput, OpeningARoomRewritesItsCell) {
  // File line 401 is the top room; 25 pages of 16 lines bring it to the top.
  const std::string viewer = "<F6>" + Repeat("<PgDn>", 25);
  // Five Esc lead from the input area through two sub-menus, the menu and the top bar to the data
  // screen, where F6 opens the viewer again; no value is typed on the way.
  const auto run = session.Run({}, std::string(kDataScreen) + viewer + "<shot:before><Esc>/ecrt" +
                                       Repeat("<Esc>", 5) + viewer + "<shot:after>");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(session.Shot("before").Text(5, 10, 7), "401. 45");
  // The blank added before 45 comes from opening the area alone.
  EXPECT_EQ(session.Shot("after").Text(5, 10, 8), "401.  45");
}

TEST_F(MenuInput, HelpPanelOfTheDataScreen) {
  const auto run = session.Run({}, std::string(kDataScreen) + "<F1><shot:help><Esc><shot:after>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot help = session.Shot("help");
  EXPECT_EQ(help.Text(16, 14, 29), "\xD5\xCD  Help for \"Data Screen\"  \xCD");
  EXPECT_EQ(help.Text(17, 16, 47), "This is the \"Data Screen\". It shows most of the");
  EXPECT_EQ(help.Text(20, 16, 43), "changes are made to the listed information.");
  EXPECT_EQ(help.Text(21, 14, 1), "\xD4");
  EXPECT_EQ(help.Text(24, 2, 22), " F1-return\xB3 ESC-return");
  // Back on the data screen F2 reads "pull"; in the menus it reads "pop".
  EXPECT_EQ(session.Shot("after").Text(24, 2, 17), " F1-help\xB3 F2-pull");
}

}  // namespace
