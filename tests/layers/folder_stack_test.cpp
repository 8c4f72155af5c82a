// The chart program's folders form a stack: a folder includes only folders
// below it, and its library links only libraries below it. A test of a
// folder may build the whole program as its fixture, so tests are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top.
const std::vector<std::string> kStack = {"document", "csv",   "values", "screen", "render",
                                         "menus",    "forms", "files",  "print",  "app"};

// Gives the place in kStack, from 0 for "document" to 9 for "app", or -1 for a name not listed. As
// -1 is less than every real level, an unlisted target passes the EXPECT_LT checks below;
// EveryFolderHasItsPlace is the test that reports such a folder.
int Level(const std::string& folder) {
  const auto at = std::find(kStack.begin(), kStack.end(), folder);
  return at == kStack.end() ? -1 : static_cast<int>(at - kStack.begin());
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsTestFile(const std::string& name) {
  return name.find("_test.") != std::string::npos || name.find("test_support") != std::string::npos;
}

const fs::path kQuorva = fs::path(QV_SOURCE_DIR) / "quorva";

TEST(FolderStack, EveryFolderHasItsPlace) {
  for (const auto& entry : fs::directory_iterator(kQuorva)) {
    if (!entry.is_directory()) continue;
    EXPECT_NE(Level(entry.path().filename().string()), -1)
        << "quorva/" << entry.path().filename().string()
        << " has no place in the stack of tests/layers/folder_stack_test.cpp";
  }
}

TEST(FolderStack, AFolderIncludesOnlyFoldersBelowIt) {
  const std::regex include(R"re(#include\s+"quorva/([a-z_]+)/)re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kQuorva)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    // Tests and their support headers are skipped because they may reach upward for a fixture.
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || IsTestFile(name)) continue;
    ++files;
    // The folder is the immediate parent directory, not the first one below quorva.
    const std::string folder = entry.path().parent_path().filename().string();
    const std::string text = ReadAll(entry.path());
    // The iterator keeps references into `text` and `include`, so both must be named objects that
    // outlive the loop.
    for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m) {
      const std::string target = (*m)[1];
      // Includes within a folder are allowed; without this skip the equal levels would fail the
      // strict comparison.
      if (target == folder) continue;
      EXPECT_LT(Level(target), Level(folder))
          << "quorva/" << folder << "/" << name << " includes quorva/" << target;
    }
  }
  // Keeps the test from passing with next to nothing checked, for instance if the filter above
  // stopped matching.
  EXPECT_GT(files, 50);
}

TEST(FolderStack, AFolderLibraryLinksOnlyLibrariesBelowIt) {
  const std::string cmake = ReadAll(kQuorva / "CMakeLists.txt");
  // qv_module(quorva_NAME quorva/NAME DEPS ... [TEST_DEPS ...]) up to its ")".
  const std::regex module(R"re(qv_module\(quorva_([a-z_]+)\s+quorva/[a-z_]+\s+DEPS([^)]*)\))re");
  const std::regex dep(R"re(quorva_([a-z_]+))re");
  std::set<std::string> seen;
  for (std::sregex_iterator m(cmake.begin(), cmake.end(), module), end; m != end; ++m) {
    const std::string folder = (*m)[1];
    seen.insert(folder);
    std::string deps = (*m)[2];
    // Test dependencies may lie higher in the stack, so they are cut off. Without TEST_DEPS, find
    // gives npos and substr keeps the whole list.
    deps = deps.substr(0, deps.find("TEST_DEPS"));
    for (std::sregex_iterator d(deps.begin(), deps.end(), dep); d != end; ++d)
      EXPECT_LT(Level((*d)[1]), Level(folder))
          << "quorva_" << folder << " links quorva_" << (*d)[1];
  }
  // A module call that the regex fails to match would go unchecked, so each folder of the stack
  // must have been seen.
  for (const std::string& folder : kStack) EXPECT_TRUE(seen.count(folder)) << folder;
}

}  // namespace
