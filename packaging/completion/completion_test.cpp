// The bash completion as a user meets it: an interactive bash on a
// terminal of its own, the completion sourced, Tab pressed.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/temp_dir_for_tests.h"
#include "platform/frontends/terminal_pty_harness.h"

namespace {

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"My Chart.qvx", "it's.QVX", "a\"b.qvx", "plain.txt", "SALES.QVX"})
      dir_.Write(name, "");
    std::filesystem::create_directory(dir_ / "sub dir");
    dir_.Write("sub dir/In Sub.Qvx", "");
    const std::string home = dir_.path();
    bash_ = std::make_unique<pc::testing::PtyChild>(
        200, 25, std::map<std::string, std::string>{{"TERM", "dumb"}}, [home](int) {
          if (::chdir(home.c_str()) != 0) return 97;
          ::setenv("HOME", home.c_str(), 1);
          ::setenv("INPUTRC", "/dev/null", 1);
          ::setenv("PS1", "$ ", 1);
          ::execl("/bin/bash", "bash", "--norc", "--noprofile", "-i", static_cast<char*>(nullptr));
          return 96;
        });
    ASSERT_TRUE(bash_->Started());
    Run("source '" QV_SOURCE_DIR "/packaging/completion/quorva.bash'");
  }

  // Runs a command line and waits for its end.
  void Run(const std::string& line) {
    const std::string mark = "done-" + std::to_string(++runs_);
    bash_->Type("\x15" + line + "; echo " + mark + "\n");
    ASSERT_TRUE(bash_->WaitOutput("\n" + mark + "\r\n")) << bash_->Output();
  }

  // The terminal output while `typed` is typed on an empty line (Tab
  // included), until it shows `expected`.
  std::string Typed(const std::string& typed, const std::string& expected) {
    const std::size_t from = bash_->Output().size();
    bash_->Type("\x15" + typed);
    bash_->WaitOutput(expected, from);
    return bash_->Output().substr(from);
  }

  // What a line shows after it is typed, Tab included.
  struct Shown {
    std::string typed, shown;
  };
  void ExpectShown(const std::vector<Shown>& cases) {
    for (const Shown& c : cases) {
      const std::string shown = Typed(c.typed, c.shown);
      EXPECT_NE(shown.find(c.shown), std::string::npos) << c.typed << "\n" << shown;
    }
  }

  pc::testing::TempDir dir_;
  std::unique_ptr<pc::testing::PtyChild> bash_;
  int runs_ = 0;
};

TEST_F(Completion, ChartFilesAndFoldersWithOddNamesAreCompletedQuoted) {
  ExpectShown({
      {"quorva My\t", "quorva My\\ Chart.qvx "},
      {"quorva \"My\t", "quorva \"My Chart.qvx\" "},
      {"quorva 'My\t", "quorva 'My Chart.qvx' "},
      {"quorva it\t", "quorva it\\'s.QVX "},
      {"quorva a\t", "quorva a\\\"b.qvx "},
      {"quorva SA\t", "quorva SALES.QVX "},
      {"quorva su\t", "quorva sub\\ dir/"},
      {"quorva sub\\ dir/\t", "quorva sub\\ dir/In\\ Sub.Qvx "},
      {"quorva --ui=headless My\t", "headless My\\ Chart.qvx "},
  });
  // Files that are not charts are not offered: the bell says there is
  // nothing to complete.
  const std::string refused = Typed("quorva pl\t", "\a");
  EXPECT_NE(refused.find('\a'), std::string::npos) << refused;
  EXPECT_EQ(refused.find("plain.txt"), std::string::npos) << refused;
}

TEST_F(Completion, OptionsAndTheirValues) {
  ExpectShown({
      {"quorva --pri\t", "quorva --print="},
      {"quorva --print=\t\t", "1  2  3  4  5  6"},
      {"quorva --ui=w\t", "quorva --ui=window "},
      {"tapecalc --ui=he\t", "tapecalc --ui=headless "},
      {"tapecalc --keys-f\t", "tapecalc --keys-file="},
      {"tapecalc --keys-file=My\t", "tapecalc --keys-file=My\\ Chart.qvx "},
      {"quorva --to=pl\t", "quorva --to=plain.txt "},
      {"quorva --examples=\t", "quorva --examples=sub\\ dir/"},
      {"tapecalc \t\t", "D  E"},
      {"quorva --he\t", "quorva --help "},
      {"quorva --imp\t", "quorva --import="},
      {"quorva --import=pl\t", "quorva --import=plain.txt "},
      {"quorva --by=r\t", "quorva --by=rows "},
      {"quorva --png=s\t", "quorva --png=small "},
      {"quorva --asp\t", "quorva --aspect "},
      {"quorva --scale=sh\t", "quorva --scale=sharp "},
      {"quorva --form\t", "quorva --format="},
      {"quorva --format=s\t", "quorva --format=svg "},
      {"quorva --paper=l\t", "quorva --paper=letter "},
  });
}

}  // namespace
