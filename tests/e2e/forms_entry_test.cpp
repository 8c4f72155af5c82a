// The multiple-entry forms and the input data form in whole-program runs:
// values, labels, names and colours typed through the menus, F3 on the data
// screen, and where the menus go when a form is left.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::Snapshot;

constexpr const char* kDataScreen = "<Esc><Esc>";

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class FormsEntry : public ::testing::Test {
 protected:
  e2e::Session session;
};

TEST_F(FormsEntry, ValuesAndLabelOfASetShowOnTheDataScreen) {
  const auto run = session.Run({}, std::string(kDataScreen) +
                                       "/dv1<shot:form>10<Enter>20<Enter>LSales<Enter><Esc>" +
                                       "<shot:values><F2><shot:grid><Esc><shot:replay>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot form = session.Shot("form");
  EXPECT_EQ(form.Text(5, 43, 14), " 1.\xAF         \xAE");
  EXPECT_TRUE(form.AttrsAre(5, 47, 9, 0x76));
  EXPECT_EQ(form.cursorRow, 5);
  EXPECT_EQ(form.cursorCol, 47);
  const Snapshot grid = session.Shot("grid");
  EXPECT_EQ(grid.Text(4, 18, 9), "Sales    ");
  EXPECT_EQ(grid.Text(6, 18, 9), "10       ");
  EXPECT_EQ(grid.Text(7, 18, 9), "20       ");
  // Esc from the form went back to the "Values" menu, and the path to it
  // is what Esc on the data screen replays.
  EXPECT_EQ(session.Shot("values").Text(24, 2, 78), session.Shot("replay").Text(24, 2, 78));
}

TEST_F(FormsEntry, NamesAndTheirColoursThroughTheNamesMenu) {
  const auto run = session.Run({}, std::string(kDataScreen) +
                                       "/dntJan<Enter>Feb<Enter><Esc>c3<Enter><Esc>c<shot:colors>" +
                                       "<Esc><F2><shot:grid>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot colors = session.Shot("colors");  // left 38, top 6
  EXPECT_EQ(colors.Text(7, 43, 2), "3 ");
  EXPECT_EQ(colors.Text(8, 43, 2), "15");
  const Snapshot grid = session.Shot("grid");
  EXPECT_EQ(grid.Text(6, 8, 9), "Jan      ");
  EXPECT_EQ(grid.Text(7, 8, 9), "Feb      ");
}

TEST_F(FormsEntry, F3EditsTheGridAndScrollsIt) {
  const auto run = session.Run(
      {"--trace=forms.trace"},
      std::string(kDataScreen) + "<F3><Right>42<Enter><End>7<Enter><shot:end><Esc><Esc>" +
          "<shot:scrolled><PgUp><PgUp><PgUp><PgUp><shot:top><F3><shot:again><Esc>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot end = session.Shot("end");
  EXPECT_EQ(end.Text(2, 2, 18), "  INPUT DATA MODE ");
  EXPECT_EQ(end.Text(20, 4, 3), "60.");
  EXPECT_EQ(end.Text(20, 68, 9), "7        ");
  EXPECT_TRUE(end.AttrsAre(20, 68, 9, 0x51));
  const Snapshot scrolled = session.Shot("scrolled");
  EXPECT_EQ(scrolled.Text(2, 2, 18), std::string(18, ' '));
  EXPECT_EQ(scrolled.Text(6, 4, 3), "46.");
  EXPECT_EQ(scrolled.Text(20, 68, 9), "7        ");
  const Snapshot top = session.Shot("top");
  EXPECT_EQ(top.Text(6, 18, 9), "42       ");
  // The form comes back on the screen row it was left on.
  EXPECT_EQ(session.Shot("again").cursorRow, 20);
  EXPECT_EQ(CountOf(session.ReadFile("forms.trace"), "tone 2000"), 1);  // Enter on row 60
}

TEST_F(FormsEntry, PieCentreAndNotePositionForms) {
  const auto run = session.Run({}, std::string(kDataScreen) +
                                       "/ci<Esc><Esc>/ec4<shot:pie>320<Enter><Esc><Esc><Esc>" +
                                       "/n1p<shot:note>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot pie = session.Shot("pie");  // left 20, top 16
  EXPECT_EQ(pie.Text(17, 21, 8), " X \xAF   \xAE");
  EXPECT_EQ(pie.Text(18, 21, 8), " Y \xAF   \xAE");
  const Snapshot note = session.Shot("note");  // left 59, top 8
  EXPECT_EQ(note.Text(9, 60, 8), " X \xAF   \xAE");
  EXPECT_EQ(note.cursorRow, 9);
}

}  // namespace
