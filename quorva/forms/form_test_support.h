#pragma once
// In-process runs of the forms: a fresh document on a drawn data screen,
// keys from a key script, beeps counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "quorva/app/data_screen.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva::testing {

class FormTest : public BuiltTree {
 protected:
  void SetUp() override {
    Build("A");
    q.Windows.InitWindows(MakeAttr(14, 0));
    ShowMainScreen(q);
  }
  void Keys(std::string_view script) {
    std::string error;
    auto steps = pc::ParseKeyScript(script, error);
    ASSERT_TRUE(steps) << error;
    frontend.steps.insert(frontend.steps.end(), steps->begin(), steps->end());
  }
  // The warning beep starts with its 2000 Hz tone.
  long Beeps() const { return std::count(frontend.tones.begin(), frontend.tones.end(), 2000); }
  const Shot& At(const std::string& name) {
    static const Shot kNone;
    const auto it = frontend.shots.find(name);
    EXPECT_NE(it, frontend.shots.end()) << "no snapshot " << name;
    return it == frontend.shots.end() ? kNone : it->second;
  }
};

}  // namespace quorva::testing
