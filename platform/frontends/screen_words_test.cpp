/*
 * Tests the words made from text screens, faces and charts, and what is announced between two of
 * them. Screen paints a text screen cell by cell with menus, bars and shadows, and Face builds a
 * small calculator face. The results of TextScreenWords and FaceWords are checked directly and
 * also serve as the before and after of Announcements. Colours matter as much as letters here,
 * because the hilite and the field are found by attribute.
 */
#include "platform/frontends/screen_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

// A screen as the chart program draws its menus: a blue screen in a red
// frame, the top bar on row 1, the status line on row 24.
struct Screen {
  TextScreen s;
  Screen() {
    // The blue ground goes first, since Fill writes blanks over what is there; the red edges and
    // the texts are laid on top.
    Fill(1, 1, 80, 25, 0x1F);
    Fill(1, 1, 80, 1, 0x4F);
    Fill(1, 25, 80, 1, 0x4F);
    for (int row = 1; row <= 25; ++row) {
      s.Put(1, row, 0xBA, 0x4F);
      s.Put(80, row, 0xBA, 0x4F);
    }
    Write(6, 1, "ChartType   Data   View   Files", 0x4F);
    // Columns 2 to 79 only, which leaves the frame at both sides. At 78 cells this line is longer
    // than half a row, and that keeps it from being taken for a bar.
    Fill(2, 24, 78, 1, 0x70);
    Write(3, 24, "F1-help  F2-pop  ESC-return", 0x70);
  }
  void Fill(int col, int row, int w, int h, uint8_t attr) {
    for (int r = row; r < row + h; ++r)
      for (int c = col; c < col + w; ++c) s.Put(c, r, ' ', attr);
  }
  void Write(int col, int row, const std::string& text, uint8_t attr) {
    for (const char ch : text) s.Put(col++, row, static_cast<uint8_t>(ch), attr);
  }
  // Changes the colours and leaves the characters, as a program does when it moves a bar over its
  // text.
  void Paint(int col, int row, int w, uint8_t attr) {
    for (int c = col; c < col + w; ++c) s.SetAttr(c, row, attr);
  }
  // A menu window of the items from (col, row), framed, with its shadow.
  void Menu(int col, int row, const std::vector<std::string>& items, uint8_t attr) {
    // The frame takes one cell on each side, so a bar inside is 10 cells wide from col + 1. Items
    // start at col + 3, which leaves 8 letters before the right frame.
    const int w = 12, h = static_cast<int>(items.size()) + 2;
    Fill(col, row, w, h, attr);
    for (int c = col; c < col + w; ++c) {
      s.Put(c, row, 0xCD, attr);
      s.Put(c, row + h - 1, 0xCD, attr);
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      s.Put(col, row + 1 + i, 0xB3, attr);
      s.Put(col + w - 1, row + 1 + i, 0xB3, attr);
      Write(col + 3, row + 1 + i, items[static_cast<std::size_t>(i)], attr);
    }
    // The shadow falls one row below and two columns to the right, and only darkens what is there.
    // It must come out as no bar although its background differs from the screen's.
    Paint(col + 2, row + h, w, 0x08);
    for (int r = row + 1; r <= row + h; ++r) Paint(col + w, r, 2, 0x08);
  }
};

TEST(ScreenWordsTest, RowsAreTheirWordsWithoutFramesOrBlankRuns) {
  Screen screen;
  // The literal is split after \xB3 because a hex escape would otherwise swallow the digits of
  // 120.
  screen.Write(3, 6,
               "\xB3 1.\xB3Q1       \xB3"
               "120",
               0x1F);
  const ScreenWords w = TextScreenWords(screen.s, {});
  ASSERT_EQ(w.rows.size(), 3U);  // the empty rows are left out
  EXPECT_EQ(w.rows[0], "ChartType Data View Files");
  EXPECT_EQ(w.rows[1], "1. Q1 120");
  EXPECT_EQ(w.rows[2], "F1-help F2-pop ESC-return");
  // The arrows are codes below 0x20 and become their Unicode signs, while the open mark at the end
  // vanishes with the blank before it.
  EXPECT_EQ(Words("\x18 up \x10 A. Bar \xAE"), "\u2191 up \u25BA A. Bar");
}

// Each case draws on a fresh Screen, without a cursor, so no bar is set aside as a field.
TEST(ScreenWordsTest, TheHiliteIsTheBarThatTheScreenShows) {
  struct Case {
    const char* what;
    void (*draw)(Screen&);
    const char* hilite;
  };
  const Case cases[] = {
      {"the data screen: a status line is no bar", [](Screen&) {}, ""},
      {"the top bar alone: its title", [](Screen& s) { s.Paint(24, 1, 6, 0x74); }, "View"},
      {"a menu under its title: the menu's bar, over the title's and the shadow's",
       [](Screen& s) {
         // The title's bar lies at the top edge, which counts as its window, but has other colours
         // below: one side. The menu's bar has the menu on both sides and so wins.
         s.Paint(24, 1, 6, 0x74);
         s.Menu(16, 2, {"Graph", "Data", "Print"}, 0x74);
         s.Paint(17, 4, 10, 0x4F);
         s.Paint(19, 4, 1, 0x4B);  // the hot letter, repainted in the bar
       },
       "Data"},
      {"the first item: the frame above is the menu's",
       [](Screen& s) {
         // Row 2 is the menu's top frame. It has the menu's background, so the bar on row 3 still
         // has its window above and below.
         s.Menu(16, 2, {"Graph", "Data", "Print"}, 0x74);
         s.Paint(17, 3, 10, 0x4F);
       },
       "Graph"},
      {"a sub-menu: its bar, over the item marked open that opened it",
       [](Screen& s) {
         s.Menu(16, 2, {"Graph", "Data", "Print"}, 0x74);
         s.Paint(17, 4, 10, 0x4F);
         // Marks at both ends of the bar make it open. It remains a bar, but ranks behind the one
         // in the sub-menu.
         s.s.Put(17, 4, 0xAE, 0x4F);
         s.s.Put(26, 4, 0xAE, 0x4F);
         s.Menu(30, 4, {"Titles", "Notes"}, 0x20);
         // Green on black: the same background as a shadow but another attribute, so it must not
         // be dropped as one.
         s.Paint(31, 6, 10, 0x02);
       },
       "Notes"},
      {"a bar half hidden by a window over it is none",
       [](Screen& s) {
         s.Menu(16, 2, {"Graph", "Data", "Print"}, 0x74);
         s.Paint(17, 4, 10, 0x4F);
         // The second window covers columns 5 to 20, so only 21 to 26 of the bar still show.
         s.Fill(5, 3, 16, 8, 0x20);
         // The window's right edge gets 0x70, the same background as the menu's 0x74 but another
         // attribute. The rest of the bar would pass if only backgrounds were compared.
         for (int row = 3; row <= 10; ++row) s.s.Put(20, row, 0xBA, 0x70);
       },
       ""},
  };
  for (const Case& c : cases) {
    Screen screen;
    c.draw(screen);
    EXPECT_EQ(TextScreenWords(screen.s, {}).hilite, c.hilite) << c.what;
  }
}

TEST(ScreenWordsTest, TheFieldIsWhereTheCursorIsAndNoBar) {
  Screen screen;
  screen.Write(3, 6,
               "\xB3 1.\xB3Q1       \xB3"
               "120      \xB3",
               0x1E);
  // Nine cells in a colour of their own, with the same window all round. Without the cursor in
  // them they would be the hilite.
  screen.Paint(8, 6, 9, 0x51);
  const ScreenWords w = TextScreenWords(screen.s, {true, 8, 6});
  EXPECT_EQ(w.field, "Q1");
  EXPECT_EQ(w.hilite, "");
  EXPECT_EQ(w.label, "Text screen, field Q1");
  // The cursor on the screen's blank: no field.
  EXPECT_EQ(TextScreenWords(screen.s, {true, 2, 2}).field, "");
}

// tapecalc's face, as its elements give it.
TextFace Face(std::string display, std::vector<std::string> tape) {
  // The elements come in the order registers, keys, pad, tape after the display, and FaceWords
  // keeps that order in its lists.
  TextFace face;
  face.elements.push_back({FaceRole::Display, {{0, 0, std::move(display), 0, {}}}, {}, 15});
  // The first two lines have no click target and so form the title; the third has one and is an
  // item.
  FaceElement registers{FaceRole::List,
                        {{0, 0, "Current Value of", 0, {}},
                         {0, 1, "Memory registers:", 0, {}},
                         {0, 2, "1.          0", 0, {22, 80, 167, 11}}},
                        {},
                        15};
  face.elements.push_back(registers);
  FaceElement keys{FaceRole::Keys, {}, {{"C", {"Clear the", "display"}, {}, false, false}}};
  face.elements.push_back(keys);
  face.elements.push_back({FaceRole::Pad, {}, {{"7", {}, {}, false, false}}});
  FaceElement paper{FaceRole::Tape, {}, {}, 15};
  for (std::string& line : tape) paper.texts.push_back({0, 0, std::move(line), 0, {}});
  face.elements.push_back(paper);
  return face;
}

// The display loses its leading blanks, the empty tape line is dropped, and the two legend lines
// of C are joined by a full stop and a blank.
TEST(ScreenWordsTest, AFaceIsItsDisplayAndItsLists) {
  const ScreenWords w = FaceWords(Face("   3", {"+      1", "", "=      3"}));
  EXPECT_EQ(w.display, "3");
  EXPECT_EQ(w.label, "Calculator, display 3");
  ASSERT_EQ(w.lists.size(), 3U);  // no pad: its caps are the keyboard's
  EXPECT_EQ(w.lists[0], (WordsList{"Current Value of Memory registers:", {"1. 0"}}));
  EXPECT_EQ(w.lists[1], (WordsList{"Keys", {"C: Clear the. display"}}));
  EXPECT_EQ(w.lists[2], (WordsList{"Tape", {"+ 1", "= 3"}}));
}

// Expected lists are in the order of speaking. The display is left out where the last new tape
// line ends with it, as "= 3" does for 3, but is said after "+ 4" when it shows 9.
TEST(ScreenWordsTest, WhatIsNewIsAnnounced) {
  struct Case {
    const char* what;
    ScreenWords before, now;
    std::vector<std::string> say;
  };
  // Both copies differ from menu only in the hilite, so nothing else can be announced between
  // them.
  ScreenWords menu = TextScreenWords(Screen().s, {});
  ScreenWords graph = menu, data = menu;
  graph.hilite = "Graph";
  data.hilite = "Data";
  ScreenWords box = FaceWords(Face("1", {"+ 1"}));
  // The true is what makes this a box; as a plain list it would not be announced.
  box.lists.push_back({"Clear the tape?", {"Yes", "No"}, true});
  const Case cases[] = {
      {"the hilite moved", graph, data, {"Data"}},
      {"nothing new", graph, graph, {}},
      {"the first tape line, the display that told it",
       FaceWords(Face("1", {})),
       FaceWords(Face("+ 1", {"+ 1"})),
       {"+ 1"}},
      {"a total: the lines after those the tape had",
       FaceWords(Face("2", {"+ 1"})),
       FaceWords(Face("3", {"+ 1", "+ 2", "= 3"})),
       {"+ 2", "= 3"}},
      {"a full panel moves up: only its new line",
       FaceWords(Face("5", {"+ 1", "+ 2", "+ 3"})),
       FaceWords(Face("9", {"+ 2", "+ 3", "+ 4"})),
       {"+ 4", "9"}},
      {"a scrolled tape shares no end: nothing",
       FaceWords(Face("5", {"+ 3", "+ 4"})),
       FaceWords(Face("5", {"+ 1", "+ 2"})),
       {}},
      {"a digit typed", FaceWords(Face("1", {"+ 1"})), FaceWords(Face("12", {"+ 1"})), {"12"}},
      {"a box opened", FaceWords(Face("1", {"+ 1"})), box, {"Clear the tape?: Yes, No"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Announcements(c.before, c.now), c.say) << c.what;
}

TEST(ScreenWordsTest, TheJsonEscapesWhatTheScreenHolds) {
  ScreenWords w;
  w.label = "A \"quoted\" \\ title";
  // A control character, which JSON does not allow unescaped in a string.
  w.rows = {"\x01"};
  w.chart.table = {{"", "North"}, {"Q1", "120"}};
  // The whole text is compared, so the order of the keys and the absence of blanks are fixed here
  // too. Parts that were never filled still appear, empty.
  EXPECT_EQ(
      WordsJson(w, {"said"}),
      "{\"label\":\"A \\\"quoted\\\" \\\\ title\",\"rows\":[\"\\u0001\"],\"hilite\":\"\","
      "\"field\":\"\",\"display\":\"\",\"lists\":[],\"chart\":{\"summary\":\"\","
      "\"description\":[],\"table\":[[\"\",\"North\"],[\"Q1\",\"120\"]]},\"say\":[\"said\"]}");
}

// Byte 0x82 is é in code page 437. The blanks around 120 go, and the empty corner cell stays, so
// the columns keep their places.
TEST(ScreenWordsTest, AChartInTheProgramsWordsIsThemInUtf8) {
  const ChartWords c = PictureChartWords(
      {"Pie chart, Caf\x82 shares", {"Slices:", "North 25%"}, {{"", "North"}, {"Q1", " 120 "}}});
  EXPECT_EQ(c.summary, "Pie chart, Caf\u00e9 shares");
  EXPECT_EQ(c.description, (std::vector<std::string>{"Slices:", "North 25%"}));
  EXPECT_EQ(c.table, (std::vector<std::vector<std::string>>{{"", "North"}, {"Q1", "120"}}));
}

}  // namespace
}  // namespace pc
