// The folders of the platform, the chart program and the calculator form
// stacks: a folder includes only folders below it, its library links only
// what its files include, and its tests link it and the folders below it.
// docs/architecture.md states these; each fault the check finds is shown on
// a small tree of its own in fixtures/.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/layers/layer_graph.h"

namespace {

namespace fs = std::filesystem;
using layers::Graph;

const fs::path kRoot = QV_SOURCE_DIR;
const std::vector<std::string> kCMakeFiles = {"platform/CMakeLists.txt", "quorva/CMakeLists.txt",
                                              "tapecalc/CMakeLists.txt"};

Graph Fixture(const std::string& name) {
  return Graph(kRoot / "tests/layers/fixtures" / name, {"quorva/CMakeLists.txt"});
}

const Graph& Tree() {
  static const Graph graph(kRoot, kCMakeFiles);
  return graph;
}

TEST(FolderStack, EveryFolderHasItsPlace) {
  for (const char* top : {"platform", "quorva"})
    for (const auto& entry : fs::directory_iterator(kRoot / top)) {
      if (!entry.is_directory()) continue;
      const std::string folder = std::string(top) + "/" + entry.path().filename().string();
      EXPECT_NE(layers::PlaceOf(folder).level, -1)
          << folder << " has no place in the stacks of tests/layers/layer_graph.h";
    }
  // Every folder is some library's, and the check reads a whole tree.
  std::set<std::string> dirs;
  for (const auto& [name, lib] : Tree().Libraries()) dirs.insert(lib.dir);
  for (const auto& f : layers::kPlatformStack) EXPECT_TRUE(dirs.count(f)) << f;
  for (const auto& f : layers::kQuorvaStack) EXPECT_TRUE(dirs.count(f)) << f;
  EXPECT_TRUE(dirs.count(layers::kTapecalc));
  EXPECT_GT(Tree().Files().size(), 200u);
}

TEST(FolderStack, AFolderIncludesOnlyFoldersBelowIt) {
  EXPECT_EQ(Tree().UpwardIncludes(), std::vector<std::string>{});
  EXPECT_EQ(Fixture("upward_include").UpwardIncludes(),
            std::vector<std::string>{"quorva/document/cells.h includes quorva/app/program.h"});
}

TEST(FolderStack, AFolderLibraryLinksOnlyLibrariesBelowIt) {
  EXPECT_EQ(Tree().HigherLinks(), std::vector<std::string>{});
  EXPECT_EQ(Fixture("upward_link").HigherLinks(),
            std::vector<std::string>{"quorva_document links quorva_app"});
}

TEST(FolderStack, AFolderLinksWhatItIncludesAndNothingElse) {
  EXPECT_EQ(Tree().UnusedLinks(), std::vector<std::string>{});
  EXPECT_EQ(Tree().UndeclaredIncludes(), std::vector<std::string>{});
  EXPECT_EQ(Fixture("unused_link").UnusedLinks(),
            std::vector<std::string>{"quorva_menus links quorva_values and includes none of it"});
  EXPECT_EQ(Fixture("upward_include").UndeclaredIncludes(),
            std::vector<std::string>{"quorva/document/cells.h includes quorva/app/program.h but "
                                     "quorva_document does not link quorva_app"});
}

TEST(FolderStack, AFolderTestsLinkOnlyItAndTheFoldersBelowIt) {
  // render's chart tests still draw through the program's Graph pass; the
  // rest of the program's tests are its own (PROGRAM_TESTS).
  EXPECT_EQ(Tree().HigherTestLinks(),
            std::vector<std::string>{"quorva_render tests link quorva_app"});
  // The test's include of the program is then no fault of its own.
  const Graph fixture = Fixture("test_links_higher");
  EXPECT_EQ(fixture.HigherTestLinks(),
            std::vector<std::string>{"quorva_document tests link quorva_app"});
  EXPECT_EQ(fixture.UpwardIncludes(), std::vector<std::string>{});
}

TEST(FolderStack, EveryFileOfAFolderOfSeveralLibrariesIsBuilt) {
  EXPECT_EQ(Tree().UnbuiltFiles(), std::vector<std::string>{});
  // The frontends are split by what they need, not carved by patterns.
  for (const auto& [name, lib] : Tree().Libraries())
    EXPECT_FALSE(lib.dir == "platform/frontends" && lib.excludes) << name;
}

// What docs/architecture.md says of the folders, include by include.
TEST(FolderStack, TheFoldersUseWhatTheArchitectureNoteSays) {
  const struct {
    std::string folder;
    std::vector<std::string> usesNone;
  } claims[] = {
      // The document is pure: cells and their file format on the text
      // types alone.
      {"quorva/document",
       {"platform/console", "platform/dos", "platform/graphics", "platform/machine",
        "platform/frontends"}},
      // render lays out and paints: it reads no key and shows no window.
      {"quorva/render",
       {"quorva/menus", "quorva/screen", "platform/machine", "platform/frontends"}},
      {"quorva/menus", {"quorva/render", "quorva/values"}},
      {"quorva/files", {"quorva/menus"}},
      {"quorva/print", {"quorva/render", "quorva/menus"}},
      {"quorva/screen", {"quorva/document"}},
      {"tapecalc", {"platform/frontends"}},
  };
  for (const auto& c : claims)
    for (const auto& [path, lib] : Tree().Files()) {
      if (layers::FolderOf(path) != c.folder) continue;
      for (const std::string& header : layers::IncludesOf(kRoot / path))
        for (const std::string& none : c.usesNone)
          EXPECT_NE(layers::FolderOf(header), none) << path << " includes " << header;
    }
}

// The key last read is a register of the menu loops; every dialog, form and
// question outside them takes its keys, and gives its answer, as a value.
TEST(FolderStack, OnlyTheMenuLoopsReadTheKeyRegister) {
  const std::regex reads(R"re(\bKeys\.LastKey|\bReadKeyPair\()re");
  const std::set<std::string> allowed = {"quorva/screen", "quorva/menus"};
  std::set<std::string> readers;
  for (const auto& [path, lib] : Tree().Files()) {
    if (path.compare(0, 7, "quorva/") != 0 || allowed.count(layers::FolderOf(path))) continue;
    const std::string text = layers::ReadAll(kRoot / path);
    if (std::regex_search(text, reads)) readers.insert(path);
  }
  // The multiple-entry form runs inside a menu and leaves the register blank
  // for it.
  EXPECT_EQ(readers, std::set<std::string>{"quorva/forms/multiple_entry_form.cpp"});
}

}  // namespace
