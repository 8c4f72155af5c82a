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

}  // namespace
