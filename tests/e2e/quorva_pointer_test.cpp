// Clicks and the wheel in the chart program stand for keys: a run that
// points ends on the same screen as a run that types the keys the pointing
// stands for.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/frontends/terminal_pty_harness.h"
#include "tests/e2e/e2e_support.h"

namespace {

// A click on the text cell (col, row), a little inside it.
std::string Cell(int col, int row) {
  return "<click:" + std::to_string((col - 1) * 8 + 3) + "," + std::to_string((row - 1) * 14 + 6) +
         ">";
}

class QuorvaPointer : public ::testing::Test {
 protected:
  void SetUp() override { session.CopyExample("SALES.QVX"); }

  // The screen the run of `keys` on SALES ends on: its characters,
  // attributes and cursor.
  std::string ScreenAfter(const std::string& keys) {
    const e2e::RunResult r = session.Run({"SALES"}, keys + "<shot:end>");
    EXPECT_TRUE(r.status == 3 || r.status == 0) << keys << ": " << r.err;
    return session.ReadFile("end.json");
  }

  void ExpectSame(const std::string& pointing, const std::string& keys) {
    const std::string pointed = ScreenAfter(pointing);
    EXPECT_FALSE(pointed.empty());
    EXPECT_EQ(pointed, ScreenAfter(keys)) << pointing << " against " << keys;
  }

  e2e::Session session;
};

TEST_F(QuorvaPointer, TheTopBarAndTheMenus) {
  struct Case {
    const char* what;
    std::string pointing, keys;
  };
  const Case cases[] = {
      // The View menu is open at the start.
      {"a title opens its menu", Cell(65, 1), "<Esc>F"},
      {"an item is chosen", Cell(58, 4), "<Down><Enter>"},
      {"the item already hilited", Cell(58, 3), "<Enter>"},
      {"outside the menus closes them", Cell(10, 15), "<Esc><Esc>"},
      {"on the top bar beside the titles", Cell(3, 1), "<Esc>"},
      {"the wheel moves the hilite", "<wheel:down><wheel:down><wheel:down>", "<Down><Down><Down>"},
      {"the wheel on the top bar", "/<wheel:down>", "/<Right>"},
      {"the frame of a menu is nothing", Cell(56, 2), ""},
      // Enhancements > Chart Limits.
      {"an item of a sub-menu", "/ec" + Cell(24, 13), "/ec<Down><Down><Enter>"},
      {"the notes of a sub-menu are nothing", "/ec" + Cell(24, 16), "/ec"},
      {"an item of the menu under the sub-menu", "/ec" + Cell(45, 4),
       "/ec<Esc><Down><Down><Enter>"},
      {"a title with a sub-menu open", "/ec" + Cell(19, 1), "/ec<Esc><Esc>D"},
      {"outside every menu", "/ec" + Cell(70, 20), "/ec<Esc><Esc><Esc>"},
      {"the wheel in a sub-menu", "/ec<wheel:up>", "/ec<Up>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSame(c.pointing, c.keys);
  }
}

TEST_F(QuorvaPointer, TheDataScreen) {
  const std::string data = "<Esc><Esc>";  // out of the View menu the run starts in
  ExpectSame(data + "<wheel:down><wheel:down><wheel:down><wheel:up>",
             data + "<Down><Down><Down><Up>");
  ExpectSame(data + "<wheel:up>", data + "<Up>");  // at the top already
  ExpectSame(data + Cell(19, 1), data + "/D");
  ExpectSame(data + Cell(30, 10) + Cell(79, 1), data);
  // Far more turns than rows: the rows stop at the last ones, as with Down.
  std::string turns, downs;
  for (int i = 0; i < 60; ++i) {
    turns += "<wheel:down>";
    downs += "<Down>";
  }
  ExpectSame(data + turns, data + downs);
}

TEST_F(QuorvaPointer, TheInputDataForm) {
  const std::string form = "<Esc><Esc><F3>";  // on column 1, row 1
  struct Case {
    const char* what;
    std::string pointing, keys;
  };
  const Case cases[] = {
      {"a value field", Cell(30, 8), "<Down><Down><Right><Right>"},
      {"a set's label on the head row", Cell(40, 4), "<Right><Right><Right><Up>"},
      {"back to a name", Cell(30, 8) + Cell(9, 6),
       "<Down><Down><Right><Right><Up><Up><Left><Left>"},
      {"what was typed is stored on the way", "42" + Cell(20, 7), "42<Down><Right>"},
      {"the head of the names is no field", Cell(10, 4), ""},
      {"between the fields and off the grid", Cell(17, 7) + Cell(40, 22) + Cell(40, 1), ""},
      {"the wheel", "<wheel:down><wheel:down><wheel:up>", "<Down><Down><Up>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSame(form + c.pointing, form + c.keys);
  }
  // Scrolled, the head row holds no field.
  std::string scrolled;
  for (int i = 0; i < 16; ++i) scrolled += "<Down>";
  ExpectSame(form + scrolled + Cell(40, 4), form + scrolled);
}

TEST_F(QuorvaPointer, TheMultipleEntryForms) {
  const std::string set1 = "/dv1";  // the values of set 1: lines on rows 5 to 19
  ExpectSame(set1 + Cell(50, 9), set1 + "<Down><Down><Down><Down>");
  ExpectSame(set1 + "12.5" + Cell(50, 9) + Cell(47, 6),
             set1 + "12.5<Down><Down><Down><Down><Up><Up><Up>");
  ExpectSame(set1 + Cell(50, 3) + Cell(41, 9) + Cell(60, 9), set1);  // off the form
  ExpectSame(set1 + "<wheel:down><wheel:up><wheel:up>", set1 + "<Down><Up><Up>");
}

TEST_F(QuorvaPointer, TheDirectoryBrowser) {
  for (const char* name : {"A.QVX", "B.QVX", "C.QVX", "D.QVX", "E.QVX"})
    session.CopyExample("SALES.QVX", name);
  const std::string browser = "/fd";  // three names a row from row 6, columns 13, 30 and 47
  struct Case {
    const char* what;
    std::string pointing, keys;
  };
  const Case cases[] = {
      {"a click moves the highlight", Cell(31, 7), "<Right><Down>"},
      {"a double click picks the file", Cell(31, 7) + Cell(31, 7), "<Right><Down><Enter>"},
      {"back to the first", Cell(48, 7) + Cell(14, 6), "<Right><Right><Down><Left><Left><Up>"},
      {"beside the names and past the last", Cell(26, 6) + Cell(48, 7) + Cell(48, 8) + Cell(30, 5),
       "<Right><Right><Down>"},
      {"the wheel", "<wheel:down><wheel:down><wheel:up>", "<Down><Down><Up>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSame(browser + c.pointing, browser + c.keys);
  }
}

TEST_F(QuorvaPointer, AYesNoQuestionIsAnsweredByItsYOrN) {
  // "Are you sure? (Y/N) => " from column 15 of row 11: its Y on column
  // 30, its N on 32.
  for (const bool yes : {false, true}) {
    const std::string question = "/fdd";
    session.CopyExample("SALES.QVX", "A.QVX");
    const std::string clicked = ScreenAfter(question + Cell(yes ? 30 : 32, 11));
    EXPECT_EQ(session.Exists("A.QVX"), !yes);
    session.CopyExample("SALES.QVX", "A.QVX");
    EXPECT_EQ(clicked, ScreenAfter(question + (yes ? "y" : "n")));
  }
  // Files > Reset asks "Y or N => " on row 13: its Y on column 30, N on 35.
  ExpectSame("/fr" + Cell(30, 13), "/fry");
  ExpectSame("/fr" + Cell(35, 13), "/frn");
  // Anywhere else on the question's row is no answer.
  session.CopyExample("SALES.QVX", "A.QVX");
  ExpectSame("/fdd" + Cell(29, 11) + Cell(31, 11) + Cell(20, 11), "/fdd");
}

TEST_F(QuorvaPointer, AYesNoInputAreaTakesAClickOnItsYOrN) {
  // Enhancements > Outline > Exist: "Enter Y/N:" with its Y on column 48
  // and its N on 50 of row 7.
  const std::string area = "/eoe";
  ExpectSame(area + Cell(50, 7), area + "N<Enter>");
  ExpectSame(area + Cell(48, 7), area + "Y<Enter>");
  ExpectSame(area + Cell(49, 7) + Cell(44, 7), area);
}

TEST_F(QuorvaPointer, AClickOnTheChartGoesOnAsAKeyDoes) {
  ExpectSame("<Enter>" + Cell(40, 10), "<Enter> ");
  ExpectSame("<Enter><wheel:down><shot:chart>", "<Enter><shot:chart>");
}

TEST_F(QuorvaPointer, QuitByClicks) {
  const e2e::RunResult r = session.Run({"SALES"}, Cell(73, 1) + Cell(72, 4));
  EXPECT_EQ(r.status, 0) << r.err;
}

// In a terminal the clicks come as SGR mouse reports: "Quit" on the top bar,
// then its "Quit" item, ends the run; the mouse is switched off after it.
TEST(QuorvaPointerInATerminal, QuitByClicks) {
  e2e::Session session;
  session.CopyExample("SALES.QVX");
  const std::string dir = session.Dir();
  pc::testing::PtyChild child(80, 25, {{"TERM", "xterm-256color"}}, [&](int) {
    return e2e::ExecIn(dir, {e2e::QuorvaExe(), "--ui=terminal", "SALES"});
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(pc::testing::AnswerProbe(child, "\x1b[?62;22c"));
  ASSERT_TRUE(child.WaitOutput("nhancements"));  // after its hot letter
  ::poll(nullptr, 0, 300);
  child.Type("\x1b[<0;73;1M\x1b[<0;73;1m");
  ASSERT_TRUE(child.WaitOutput("tay"));
  ::poll(nullptr, 0, 300);
  child.Type("\x1b[<0;72;4M\x1b[<0;72;4m");
  const int status = child.Finish(10000);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_GT(child.Output().rfind("\x1b[?1000l"), child.Output().rfind("\x1b[?1000h"));
}

}  // namespace
