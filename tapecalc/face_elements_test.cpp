/*
 * Runs the calculator on typed keys and checks the face in text that its front end holds at the
 * next key wait. FaceAfter supplies the face, Elements and Only pick parts by role, and Rows and
 * CapOf turn a part into something to compare. The tests cover the values and states shown, the
 * dialogs, the tape with its scroller, and whether click targets lead back to the right keys.
 * Elements, Only and CapOf hand out pointers or references into the face, so the face must be kept
 * while they are used.
 */
#include "tapecalc/face_elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tapecalc/calc_test_support.h"
#include "tapecalc/face_pointer.h"
#include "tapecalc/memory_pointer.h"

namespace tapecalc {
namespace {

using pc::FaceElement;
using pc::FaceRole;
using testing::CalcRun;

// The face at the key wait where the keys ran out.
pc::TextFace FaceAfter(CalcRun& run, std::string_view keys) {
  // The face is returned as a copy, so it stays as it was even if the run goes on.
  run.Run(keys);
  return run.frontend.face;
}

std::vector<const FaceElement*> Elements(const pc::TextFace& face, FaceRole role) {
  std::vector<const FaceElement*> found;
  for (const FaceElement& e : face.elements)
    if (e.role == role) found.push_back(&e);
  return found;
}

// A wrong count is reported without stopping the test. With no element at all, at(0) throws
// instead of reading past the end.
const FaceElement& Only(const pc::TextFace& face, FaceRole role) {
  const auto found = Elements(face, role);
  EXPECT_EQ(found.size(), 1u);
  return *found.at(0);
}

// An element's texts as the rows they make, later texts over the earlier
// (a text's blanks cover only from its own start).
std::vector<std::string> Rows(const FaceElement& e) {
  // The map sorts by row number. Rows without any text do not appear, so an index in the result
  // equals the row number only where no row is left blank.
  std::map<int, std::string> rows;
  for (const pc::FaceText& t : e.texts) {
    std::string& row = rows[t.row];
    const auto col = static_cast<std::size_t>(t.col);
    if (row.size() < col + t.text.size()) row.resize(col + t.text.size(), ' ');
    for (std::size_t i = 0; i < t.text.size(); ++i)
      if (t.text[i] != ' ') row[col + i] = t.text[i];
  }
  std::vector<std::string> out;
  for (auto& [r, text] : rows) {
    // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(text);
  }
  return out;
}

// A value right-aligned in `width`.
std::string Value(std::string_view v, std::size_t width) {
  // The width must be at least the length of v, since the subtraction is unsigned.
  return std::string(width - v.size(), ' ') + std::string(v);
}

bool Has(const std::vector<std::string>& rows, std::string_view text) {
  return std::find(rows.begin(), rows.end(), text) != rows.end();
}

// Gives null when no cap has the label, so a test of the pointer belongs before its first use.
const pc::FaceCap* CapOf(const FaceElement& e, std::string_view label) {
  for (const pc::FaceCap& c : e.caps)
    if (c.label == label) return &c;
  return nullptr;
}

TEST(FaceElementsTest, DisplayRegistersStatesAndPendingOperator) {
  // In dollar mode the digits fill two decimals: 1250 is 12.50 and 7 is 0.07, which makes the
  // 12.57 expected below. The blank after M2R is the key that leaves the memory dialog.
  CalcRun run({"D"});
  // 12.50 into register 2; then 7 added, with - pending.
  const pc::TextFace face = FaceAfter(run, "1250SM2R 7-");
  const std::vector<std::string> registers = Rows(Only(face, FaceRole::List));
  ASSERT_EQ(registers.size(), 11u);
  EXPECT_EQ(registers[0], "Current Value of");
  // The two headings take rows 0 and 1, so register 2 is in row 3 and register 9 in row 10.
  EXPECT_EQ(registers[3], "2.              12.50");
  EXPECT_EQ(registers[10], "9.               0.00");
  const FaceElement& display = Only(face, FaceRole::Display);
  EXPECT_EQ(Rows(display), std::vector<std::string>{"=" + Value("12.57", 20)});

  const FaceElement& keys = Only(face, FaceRole::Keys);
  ASSERT_NE(CapOf(keys, "D"), nullptr);
  EXPECT_EQ(CapOf(keys, "D")->legend,
            (std::vector<std::string>{"Toggle Dollar/Float Mode", "Currently: Dollar Mode"}));
  EXPECT_EQ(CapOf(keys, "P")->legend,
            (std::vector<std::string>{"Toggle Printer On/Off", "Currently: Off"}));
  // Three separate table texts, joined with single blanks.
  EXPECT_EQ(CapOf(keys, "O")->legend,
            std::vector<std::string>{
                "Over - Clears everything except memory registers and Dollar/Float Toggle"});
  // This cap has no label, so its arrow takes the label's place; on the 8 below, which has one,
  // the arrow is the legend.
  ASSERT_NE(CapOf(keys, "\x1b"), nullptr) << "Backspace shows its arrow";

  const FaceElement& pad = Only(face, FaceRole::Pad);
  EXPECT_TRUE(CapOf(pad, "-")->lit);
  EXPECT_FALSE(CapOf(pad, "+")->lit);
  EXPECT_EQ(CapOf(pad, "7")->legend, std::vector<std::string>{"Home"});
  EXPECT_EQ(CapOf(pad, "8")->legend, std::vector<std::string>{"\x18"});
  EXPECT_TRUE(Elements(face, FaceRole::Dialog).empty());
}

TEST(FaceElementsTest, EveryDialogWithItsWholeText) {
  struct Case {
    const char* keys;
    std::vector<std::string> rows;  // some of its rows, whole
    std::string caps;               // its caps' labels
  };
  const Case cases[] = {
      {"M",
       {"Which memory do you want to work with?", "Select 1 - 9  to select Memory Registar",
        "               OR", "Select 0 to return directly to Calculator"},
       "0123456789"},
      {"M3",
       {"CURRENT VALUE MEMORY 3:" + Value("0.00", 19), "(R)eplacing memory with the total.",
        "(A)dding this total to memory.", "(S)ubtracting this total from memory.",
        "(L)eaving memory intact."},
       "RASMDZXL"},
      {"5SM4A",
       {"Memory 4 has been ADDED TO Total:", "OLD VALUE OF MEMORY 4 :" + Value("0.00", 19),
        "NEW VALUE OF MEMORY 4 :" + Value("5", 19), "Press any key to return to calculator..."},
       "RASMDZXL"},
      {"M4D",
       {" NO DIVISION BY 0!!", " MEMORY 4 HAS NOT BEEN CHANGED",
        "Press any key to return to calculator..."},
       "RASMDZXL"},
      {"R",
       {"Which memory value to recall for transfer?", "[Based on the current hilited operator(+),",
        " the inherent total (" + Value("0)", 21), " will be PLUS the selected value.]",
        "selection 0, no value will be transferred."},
       "0123456789"},
      {"T",
       {"    NO SCROLLING NEEDED!!", " The entire tape used during", " this session is displayed.",
        " Press any key ..."},
       ""},
  };
  for (const Case& c : cases) {
    // A fresh calculator for each case, so no memory or total carries over.
    CalcRun run;
    const pc::TextFace face = FaceAfter(run, c.keys);
    const auto dialogs = Elements(face, FaceRole::Dialog);
    // Sequences such as M3 pass through an earlier dialog, which must be gone from the record by
    // the time the next one shows.
    ASSERT_EQ(dialogs.size(), 1u) << c.keys;
    const std::vector<std::string> rows = Rows(*dialogs[0]);
    for (const std::string& want : c.rows) {
      std::string trimmed = want;
      // Rows strips trailing blanks, so the wanted text is stripped the same way before the
      // comparison.
      trimmed.erase(trimmed.find_last_not_of(' ') + 1);
      EXPECT_TRUE(Has(rows, trimmed)) << c.keys << ": " << want << "\n"
                                      << ::testing::PrintToString(rows);
    }
    std::string caps;
    for (const pc::FaceCap& cap : dialogs[0]->caps) caps += cap.label;
    // Unlike the rows, the caps are compared in full and in order; the case T expects none.
    EXPECT_EQ(caps, c.caps) << c.keys;
  }
  // A key after the dialog: it is gone.
  CalcRun run;
  // The temporary face lives to the end of this statement, long enough for a check that only asks
  // whether the list is empty.
  EXPECT_TRUE(Elements(FaceAfter(run, "T "), FaceRole::Dialog).empty());
}

TEST(FaceElementsTest, TapeInOrderAndTheScrollerWithItsStatus) {
  CalcRun run;
  std::string keys;
  // Thirty entries, more than the 22 lines the panel holds, so the oldest 8 drop off the top and 9
  // to 30 remain.
  for (int i = 1; i <= 30; ++i) keys += std::to_string(i) + "+";
  const pc::TextFace panel = FaceAfter(run, keys);
  const FaceElement& tape = Only(panel, FaceRole::Tape);
  ASSERT_EQ(tape.texts.size(), 22u) << "the panel's lines";
  for (std::size_t i = 0; i < tape.texts.size(); ++i)
    EXPECT_EQ(tape.texts[i].text, testing::Line("+", std::to_string(9 + i))) << i;

  CalcRun scrolled;
  const pc::TextFace face = FaceAfter(scrolled, keys + "T7");
  const FaceElement& top = Only(face, FaceRole::Tape);
  ASSERT_EQ(top.texts.size(), 22u);
  EXPECT_EQ(top.texts.front().text, testing::Line("+", "1"));
  const auto boxes = Elements(face, FaceRole::Dialog);
  // Elements keeps the order of opening, so the help box is at index 0 and the status box at index
  // 1.
  ASSERT_EQ(boxes.size(), 2u) << "help and status";
  // Right-aligned as drawn: the one line a character longer stands out.
  const std::vector<std::string> help = Rows(*boxes[0]);
  EXPECT_TRUE(Has(help, "   TAPE SCROLLING ACTIVTED!"));
  EXPECT_TRUE(Has(help, "  since start or last \"OVER\""));
  EXPECT_TRUE(Has(help, " Use KeyPad to scroll entries:"));
  EXPECT_TRUE(Has(help, "  ESC to Return to Calculator."));
  EXPECT_EQ(Rows(*boxes[1]), std::vector<std::string>{"Top Displayed (Go down only)"});
}

// A click on a text or a cap of the face stands for a click on its box:
// there the calculator's own click maps find what it means.
TEST(FaceElementsTest, TargetsAreTheBoxesTheClickMapsKnow) {
  CalcRun run;
  const pc::TextFace face = FaceAfter(run, "");
  // The middle of the box, well away from the edges, where neighbouring targets meet.
  const auto middle = [](const pc::FaceBox& b) {
    pc::Pointer p;
    p.x = b.x + b.w / 2;
    p.y = b.y + b.h / 2;
    return p;
  };
  const FaceElement& registers = Only(face, FaceRole::List);
  for (const pc::FaceText& line : registers.texts) {
    // The two headings of the register list have no target and are passed over.
    if (line.target.Empty()) continue;
    // The click map is asked on the same calculator the face came from, so both work with the same
    // screen geometry.
    const std::vector<pc::Key> keys = RegisterClickKeys(run.calc, middle(line.target));
    ASSERT_EQ(keys.size(), 1u) << line.text;
    // Each register line starts with its digit, which is also the key a click on it must give.
    EXPECT_EQ(keys[0].ch, static_cast<uint8_t>(line.text[0]));
  }
  for (const pc::FaceCap& cap : Only(face, FaceRole::Pad).caps) {
    const std::vector<pc::Key> keys = FaceClickKeys(run.calc, middle(cap.box));
    // Only digit caps are checked. The size test comes first because Num Lock has an empty label.
    if (cap.label.size() == 1 && cap.label[0] >= '0' && cap.label[0] <= '9') {
      ASSERT_EQ(keys.size(), 1u) << cap.label;
      EXPECT_EQ(keys[0].ch, static_cast<uint8_t>(cap.label[0]));
    }
  }
}

}  // namespace
}  // namespace tapecalc
