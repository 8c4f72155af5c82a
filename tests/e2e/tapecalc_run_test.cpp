// The calculator run as a user runs it: headless with keys, snapshots of
// its face, the tape printed to a file target, the exit statuses.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

e2e::RunResult RunCalc(const e2e::Session& s, std::vector<std::string> args,
                       const std::string& keys) {
  args.insert(args.begin(), {"--ui=headless", "--keys=" + keys});
  return s.RunProgram(TAPECALC_EXE, args);
}

TEST(TapecalcRunTest, QuitEndsWithZeroAndKeysRunningOutWithThree) {
  e2e::Session s;
  EXPECT_EQ(RunCalc(s, {}, "2+3*4=Q").status, 0);
  EXPECT_EQ(RunCalc(s, {}, "2+3").status, 3);
}

TEST(TapecalcRunTest, FaceSnapshotOnBothScreens) {
  struct Case {
    std::vector<std::string> args;
    int height;
  };
  for (const Case& c : {Case{{}, 480}, Case{{"E"}, 350}, Case{{"d", "ega"}, 350}}) {
    e2e::Session s;
    ASSERT_EQ(RunCalc(s, c.args, "12+<shot:face>Q").status, 0);
    const e2e::Snapshot face = s.Shot("face");
    EXPECT_EQ(face.mode, "graphics");
    EXPECT_EQ(face.width, 640);
    EXPECT_EQ(face.height, c.height);
    EXPECT_TRUE(s.Exists("face.png"));
  }
}

TEST(TapecalcRunTest, TraceShowsTheDisplayAndTape) {
  e2e::Session s;
  ASSERT_EQ(RunCalc(s, {"--trace=" + s.Path("trace.txt")}, "7*6=Q").status, 0);
  const std::string trace = s.ReadFile("trace.txt");
  // The tape line of the total, at the bottom of the panel on the 480-line screen.
  EXPECT_NE(trace.find("text 628 214 \"=                 42\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("text 628 253 \"                 42\""), std::string::npos);
}

TEST(TapecalcRunTest, PrintsTheTapeToTheLpt1Target) {
  e2e::Session s;
  ASSERT_EQ(RunCalc(s, {"--lpt1=" + s.Path("tape.prn")}, "P5-2=Q").status, 0);
  EXPECT_EQ(
      s.ReadFile("tape.prn"),
      "\b\b +                  5\r\n\b -                  2\r\n\b =                  3\r\n\b" +
          std::string(22, ' ') + "\r\n");
}

// The trace without the keys that were read: what was drawn and sounded.
std::string WithoutKeys(const std::string& trace) {
  std::string out;
  std::size_t at = 0;
  while (at < trace.size()) {
    const std::size_t end = std::min(trace.find('\n', at), trace.size());
    if (trace.compare(at, 4, "key ") != 0) out.append(trace, at, end + 1 - at);
    at = end + 1;
  }
  return out;
}

TEST(TapecalcRunTest, TheScrollersCursorKeysAreItsKeyPadDigits) {
  std::string entries;
  for (int i = 1; i <= 30; ++i) entries += std::to_string(i) + "+";
  // Each key after some moves that leave it room to move, and at the end it
  // goes to, where it sounds the tone.
  const std::pair<const char*, const char*> pairs[] = {
      {"<Up>", "8"},   {"<Down>", "2"}, {"<PgUp>", "9"},
      {"<PgDn>", "3"}, {"<Home>", "7"}, {"<End>", "1"},
  };
  for (const auto& [named, digit] : pairs) {
    std::string screens[2], traces[2];
    for (int k = 0; k < 2; ++k) {
      e2e::Session s;
      const std::string key = k == 0 ? named : digit;
      const e2e::RunResult run =
          RunCalc(s, {"--trace=" + s.Path("trace.txt")},
                  entries + "T" + key + "<shot:once>99" + key + key + "<shot:twice>");
      ASSERT_EQ(run.status, 3) << key;
      screens[k] = s.ReadFile("once.png") + s.ReadFile("twice.png");
      traces[k] = WithoutKeys(s.ReadFile("trace.txt"));
    }
    EXPECT_TRUE(screens[0] == screens[1]) << named;
    EXPECT_EQ(traces[0], traces[1]) << named;
  }
  // Other keys sound the tone and leave the tape where it is.
  e2e::Session s;
  ASSERT_EQ(RunCalc(s, {"--trace=" + s.Path("trace.txt")}, entries + "T<F1><Left>x").status, 3);
  const std::string trace = s.ReadFile("trace.txt");
  const std::string afterF1 = trace.substr(trace.find("key <F1>"));
  int tones = 0;
  for (std::size_t at = afterF1.find("\ntone "); at != std::string::npos;
       at = afterF1.find("\ntone ", at + 1))
    ++tones;
  EXPECT_EQ(tones, 3 * 2) << afterF1;  // WarningTone is two notes
  EXPECT_EQ(afterF1.find("\ntext "), std::string::npos) << afterF1;
}

}  // namespace
