// Clicks on the calculator stand for keys: a run that clicks a key's cap
// ends on the same screen as a run that types the key, on both screens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

e2e::RunResult RunCalc(const e2e::Session& s, std::vector<std::string> args,
                       const std::string& keys) {
  args.insert(args.begin(), {"--ui=headless", "--keys=" + keys});
  return s.RunProgram(TAPECALC_EXE, args);
}

// The face's geometry as it is drawn on a screen of `maxY` + 1 lines.
struct Face {
  int maxY;
  int ScaleY(int k) const { return static_cast<int>(std::lround(k * maxY / 479.0)); }
  int Top() const { return maxY - ScaleY(255); }
  int B(int k) const { return maxY - ScaleY(k); }
  static constexpr int L = 459;
  // The middle of a cap drawn at (x, y), w wide and h design lines high.
  std::string Click(int x, int y, int w, int h) const {
    return "<click:" + std::to_string(x + w / 2) + "," + std::to_string(y + ScaleY(h) / 2) + ">";
  }
};

struct Cap {
  std::string keys;   // what typing it is
  std::string click;  // a click on its cap
};

std::vector<Cap> Caps(const Face& f) {
  const int T = f.Top(), L = Face::L;
  std::vector<Cap> caps;
  const std::string commands = "DPSCOQ";
  for (int i = 0; i < 6; ++i)
    caps.push_back({std::string(1, commands[i]), f.Click(210, T + i * f.ScaleY(40), 35, 35)});
  caps.push_back({"M", f.Click(10, f.B(95), 35, 35)});
  caps.push_back({"R", f.Click(110, f.B(95), 35, 35)});
  caps.push_back({"T", f.Click(340, f.B(175), 35, 35)});
  caps.push_back({"<Bksp>", f.Click(320, f.B(55), 35, 35)});
  const std::string operators = "/*-";
  for (int j = 0; j < 3; ++j)
    caps.push_back(
        {std::string(1, operators[j]), f.Click(L + 50 + 40 * j, T + f.ScaleY(45), 35, 35)});
  caps.push_back({"+", f.Click(L + 130, T + f.ScaleY(85), 35, 75)});
  caps.push_back({"<Enter>", f.Click(L + 130, T + f.ScaleY(165), 35, 75)});
  const std::string digits = "789456123";
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      caps.push_back({std::string(1, digits[3 * r + c]),
                      f.Click(L + 10 + 40 * c, T + f.ScaleY(85) + r * f.ScaleY(40), 35, 35)});
  caps.push_back({".", f.Click(L + 90, T + f.ScaleY(205), 35, 35)});
  caps.push_back({"0", f.Click(L + 10, T + f.ScaleY(205), 75, 35)});
  return caps;
}

// The screen after `keys`, as its picture.
std::string ScreenAfter(const std::vector<std::string>& args, const std::string& keys) {
  e2e::Session s;
  const e2e::RunResult r = RunCalc(s, args, keys + "<shot:end>");
  EXPECT_NE(r.status, -1) << r.err;
  return s.ReadFile("end.png");
}

const std::vector<std::string> kScreens[] = {{}, {"E"}};

TEST(TapecalcPointer, EveryCapOfTheFaceTypesItsKey) {
  for (const auto& args : kScreens) {
    const Face face{args.empty() ? 479 : 349};
    for (const Cap& cap : Caps(face)) {
      // After an entry and an operator, so that every key changes something.
      const std::string before = "12+3";
      const std::string typed = ScreenAfter(args, before + cap.keys);
      ASSERT_FALSE(typed.empty()) << cap.keys;
      EXPECT_TRUE(ScreenAfter(args, before + cap.click) == typed) << cap.keys << " " << cap.click;
    }
  }
}

TEST(TapecalcPointer, OnePlusTwoByClicksGivesTheTapeOfTheTypedKeys) {
  for (const auto& args : kScreens) {
    const Face face{args.empty() ? 479 : 349};
    std::string clicks;
    for (const char* key : {"1", "+", "2", "<Enter>"})
      for (const Cap& cap : Caps(face))
        if (cap.keys == key) clicks += cap.click;
    e2e::Session typed, clicked;
    std::vector<std::string> typedArgs = args, clickedArgs = args;
    typedArgs.push_back("--trace=" + typed.Path("trace"));
    clickedArgs.push_back("--trace=" + clicked.Path("trace"));
    ASSERT_EQ(RunCalc(typed, typedArgs, "1+2<Enter><shot:end>").status, 3);
    ASSERT_EQ(RunCalc(clicked, clickedArgs, clicks + "<shot:end>").status, 3);
    EXPECT_TRUE(clicked.ReadFile("end.png") == typed.ReadFile("end.png"));
    const std::string trace = clicked.ReadFile("trace");
    EXPECT_EQ(e2e::TraceTexts(trace), e2e::TraceTexts(typed.ReadFile("trace")));
    EXPECT_NE(e2e::TraceTexts(trace).find("\"=                  3\""), std::string::npos) << trace;
    // Each click shows its cap pressed for a moment.
    EXPECT_NE(trace.find("pointer <click:"), std::string::npos);
    EXPECT_NE(trace.find("delay 100"), std::string::npos);
  }
}

TEST(TapecalcPointer, TheRegisterDialogsChooseByClicks) {
  const Face face{479};
  const auto cap = [](int x) { return "<click:" + std::to_string(x + 12) + ",152>"; };
  const auto digit = [&](int i) { return cap(12 + 36 * i); };
  const auto option = [&](int k) { return cap(12 + 46 * k); };
  // A register's line in the list, and an option's line of text.
  const std::string listLine3 = "<click:60," + std::to_string(face.Top() + 31 + 3 * 11 + 4) + ">";
  const std::string optionLineA = "<click:100,60>";
  struct Case {
    std::string typed, clicked;
  };
  const Case cases[] = {
      {"5=M3", "5=M" + digit(3)},
      {"5SM3", "5SM" + listLine3},
      {"5SM3A", "5SM" + digit(3) + option(1)},
      {"5SM3A", "5SM3" + optionLineA},
      {"5SM3L", "5SM3" + option(7)},
      {"5SM0", "5SM" + digit(0)},
      {"5SM3A<Esc>R3", "5SM3A<Esc>R" + digit(3)},
      {"5SM3A<Esc>R3", "5SM3A<Esc>R" + listLine3},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ScreenAfter({}, c.clicked) == ScreenAfter({}, c.typed)) << c.typed;
}

TEST(TapecalcPointer, TheWheelScrollsTheTape) {
  std::string lines;
  for (int i = 1; i <= 12; ++i) lines += std::to_string(i) + "+";
  lines += "=";  // 12 entries, the total and a blank: 14 lines; 26 after twice
  const std::string tape = lines + lines + "T";
  EXPECT_TRUE(ScreenAfter({}, tape + "<wheel:up><wheel:up>") == ScreenAfter({}, tape + "88"));
  EXPECT_TRUE(ScreenAfter({}, tape + "<wheel:up><wheel:down>") == ScreenAfter({}, tape + "82"));
  EXPECT_TRUE(ScreenAfter({"E"}, tape + "<wheel:up>") == ScreenAfter({"E"}, tape + "8"));
  EXPECT_FALSE(ScreenAfter({}, tape + "<wheel:up>") == ScreenAfter({}, tape));
  // The wheel on the face itself does nothing.
  EXPECT_TRUE(ScreenAfter({}, "12<wheel:up><wheel:down>") == ScreenAfter({}, "12"));
}

TEST(TapecalcPointer, BadPointingTypesNothing) {
  const std::string wheels = [] {
    std::string w;
    for (int i = 0; i < 3000; ++i) w += i % 2 ? "<wheel:up>" : "<wheel:down>";
    return w;
  }();
  struct Case {
    const char* what;
    std::string clicks, keys;
  };
  const Case cases[] = {
      {"off the screen", "12<click:640,100><click:99999,99999><click:0,480>", "12"},
      {"between the caps", "12<click:250,300><click:5,5><click:628,200>", "12"},
      {"on the display and the tape", "12+3<click:550,240><click:600,100>", "12+3"},
      {"thousands of wheel turns", "12" + wheels, "12"},
      {"while a message waits", "T<click:5,5><click:200,200>", "T"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ScreenAfter({}, c.clicks) == ScreenAfter({}, c.keys)) << c.what;
}

}  // namespace
