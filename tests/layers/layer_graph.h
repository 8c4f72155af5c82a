#pragma once
// The programs' folders and libraries as they are declared (the qv_module
// lines of the CMake files) and as they are used (the #include lines of the
// sources), and the faults of the one against the other: an include from a
// lower folder, a test that links a higher folder, a declared link that no
// include uses, an include the declared links do not give.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layers {

namespace fs = std::filesystem;

// Bottom to top: platform, then the chart program; tapecalc stands on the
// platform beside it.
inline const std::vector<std::string> kPlatformStack = {"platform/rtl",     "platform/console",
                                                        "platform/dos",     "platform/graphics",
                                                        "platform/machine", "platform/frontends"};
inline const std::vector<std::string> kQuorvaStack = {
    "quorva/document", "quorva/csv",   "quorva/values", "quorva/screen", "quorva/render",
    "quorva/menus",    "quorva/forms", "quorva/files",  "quorva/print",  "quorva/app"};
inline const std::string kTapecalc = "tapecalc";

// A folder's place: its stack and its height in it, or -1 when it has none.
struct Place {
  int stack = -1;  // 0 platform, 1 quorva, 2 tapecalc
  int level = -1;
};

inline Place PlaceOf(const std::string& folder) {
  const auto in = [&](const std::vector<std::string>& stack) {
    const auto at = std::find(stack.begin(), stack.end(), folder);
    return at == stack.end() ? -1 : static_cast<int>(at - stack.begin());
  };
  if (const int l = in(kPlatformStack); l >= 0) return {0, l};
  if (const int l = in(kQuorvaStack); l >= 0) return {1, l};
  if (folder == kTapecalc) return {2, 0};
  return {};
}

// Whether a file of folder `from` may include a header of folder `to`: its
// own folder, one below it in its stack, or the platform from a program.
inline bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const Place f = PlaceOf(from), t = PlaceOf(to);
  if (f.stack < 0 || t.stack < 0) return false;
  if (t.stack == 0) return f.stack != 0 || t.level < f.level;
  return f.stack == t.stack && t.level < f.level;
}

// The folder of a path below the root ("quorva/menus/x.h" is
// "quorva/menus", "platform/graphics/fonts/y.h" is "platform/graphics",
// "tapecalc/z.h" is "tapecalc").
inline std::string FolderOf(const std::string& path) {
  const auto first = path.find('/');
  if (first == std::string::npos) return {};
  if (path.compare(0, first, kTapecalc) == 0) return kTapecalc;
  const auto second = path.find('/', first + 1);
  return second == std::string::npos ? std::string() : path.substr(0, second);
}

inline bool IsTestFile(const std::string& name) {
  return name.find("_test.") != std::string::npos ||
         name.find("test_support") != std::string::npos ||
         name.find("for_tests") != std::string::npos;
}

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The project headers a file includes, as paths below the root.
inline std::vector<std::string> IncludesOf(const fs::path& file) {
  static const std::regex include(R"re(#include\s+"((?:quorva|platform|tapecalc)/[^"]+)")re");
  const std::string text = ReadAll(file);
  std::vector<std::string> out;
  for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m)
    out.push_back((*m)[1]);
  return out;
}

// One qv_module line (the union of its lines, where a build declares it
// twice).
struct Library {
  std::string name;
  std::string dir;                     // below the root
  std::set<std::string> sources;       // named SOURCES; empty: the whole folder
  std::set<std::string> deps;          // DEPS
  std::set<std::string> testDeps;      // TEST_DEPS and SUPPORT_DEPS
  std::set<std::string> programTests;  // PROGRAM_TESTS
  std::set<std::string> tests;         // named TESTS
  bool excludes = false;               // has an EXCLUDE pattern
};

inline std::map<std::string, Library> ReadLibraries(const fs::path& root,
                                                    const std::vector<std::string>& cmakeFiles) {
  static const std::regex call(R"re(qv_module\(([^)]*)\))re");
  static const std::regex word(R"re([^\s]+)re");
  static const std::set<std::string> keywords = {"DEPS",          "TEST_DEPS", "SUPPORT_DEPS",
                                                 "EXCLUDE",       "SOURCES",   "TESTS",
                                                 "PROGRAM_TESTS", "OWN_TESTS"};
  std::map<std::string, Library> libs;
  for (const std::string& file : cmakeFiles) {
    std::string text = ReadAll(root / file);
    // Comments may hold anything, parentheses too.
    text = std::regex_replace(text, std::regex("#[^\n]*"), "");
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
      const std::string args = (*m)[1];
      std::vector<std::string> words;
      for (std::sregex_iterator w(args.begin(), args.end(), word); w != end; ++w)
        words.push_back((*w)[0]);
      if (words.size() < 2) continue;
      Library& lib = libs[words[0]];
      lib.name = words[0];
      lib.dir = words[1];
      std::string key;
      for (std::size_t i = 2; i < words.size(); ++i) {
        if (keywords.count(words[i])) {
          key = words[i];
          continue;
        }
        if (key == "DEPS") lib.deps.insert(words[i]);
        if (key == "TEST_DEPS" || key == "SUPPORT_DEPS") lib.testDeps.insert(words[i]);
        if (key == "SOURCES") lib.sources.insert(words[i]);
        if (key == "TESTS") lib.tests.insert(words[i]);
        if (key == "PROGRAM_TESTS") lib.programTests.insert(words[i]);
        if (key == "EXCLUDE") lib.excludes = true;
      }
    }
  }
  return libs;
}

// The declared graph against the sources below `root`.
class Graph {
 public:
  Graph(fs::path root, const std::vector<std::string>& cmakeFiles)
      : root_(std::move(root)), libs_(ReadLibraries(root_, cmakeFiles)) {
    for (const auto& [name, lib] : libs_) {
      if (!fs::is_directory(root_ / lib.dir)) continue;
      for (const auto& entry : fs::directory_iterator(root_ / lib.dir)) {
        const std::string file = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string path = lib.dir + "/" + file;
        if (IsTestFile(file)) {
          if (ext == ".cpp" && !Owns(lib, file)) continue;
          testFiles_[path] = name;
        } else if (Owns(lib, file)) {
          files_[path] = name;
        }
      }
    }
  }

  const std::map<std::string, Library>& Libraries() const { return libs_; }
  // Every source file, with the library it is built into.
  const std::map<std::string, std::string>& Files() const { return files_; }

  // Files of a folder that include a header of a folder above it (or
  // beside it in another stack). A test file may include what its tests
  // link (a higher link is a fault of HigherTestLinks); a test of
  // PROGRAM_TESTS is the chart program's own.
  std::vector<std::string> UpwardIncludes() const {
    std::vector<std::string> faults;
    const auto check = [&](const std::string& path, const std::string& folder,
                           const std::set<std::string>& linked) {
      for (const std::string& header : IncludesOf(root_ / path)) {
        const std::string to = FolderOf(header);
        if (!MayInclude(folder, to) && !linked.count(to))
          faults.push_back(path + " includes " + header);
      }
    };
    for (const auto& [path, lib] : files_) check(path, FolderOf(path), {});
    for (const auto& [path, lib] : testFiles_) {
      const Library& l = libs_.at(lib);
      std::set<std::string> linked;
      for (const std::string& dep : l.testDeps)
        if (const auto to = libs_.find(SupportOf(dep)); to != libs_.end())
          linked.insert(to->second.dir);
      const std::string name = fs::path(path).filename().string();
      check(path, l.programTests.count(name) ? "quorva/app" : FolderOf(path), linked);
    }
    return faults;
  }

  // Libraries that link a library of a folder above their own.
  std::vector<std::string> HigherLinks() const {
    std::vector<std::string> faults;
    for (const auto& [name, lib] : libs_)
      for (const std::string& dep : lib.deps) {
        const auto to = libs_.find(dep);
        if (to != libs_.end() && !MayInclude(lib.dir, to->second.dir))
          faults.push_back(name + " links " + dep);
      }
    return faults;
  }

  // Test programs that link a library of a folder above their own.
  std::vector<std::string> HigherTestLinks() const {
    std::vector<std::string> faults;
    for (const auto& [name, lib] : libs_)
      for (const std::string& dep : lib.testDeps) {
        const auto to = libs_.find(SupportOf(dep));
        if (to != libs_.end() && !MayInclude(lib.dir, to->second.dir))
          faults.push_back(name + " tests link " + dep);
      }
    return faults;
  }

  // Declared links of a library that none of its files' includes uses.
  std::vector<std::string> UnusedLinks() const {
    std::vector<std::string> faults;
    for (const auto& [name, lib] : libs_)
      for (const std::string& dep : lib.deps) {
        if (!libs_.count(dep)) continue;  // a system library
        bool used = false;
        for (const auto& [path, owner] : files_)
          if (owner == name)
            for (const std::string& header : IncludesOf(root_ / path))
              used = used || OwnerOf(header) == dep;
        if (!used) faults.push_back(name + " links " + dep + " and includes none of it");
      }
    return faults;
  }

  // Includes of a library's header by a file whose library does not reach
  // it through the declared links.
  std::vector<std::string> UndeclaredIncludes() const {
    std::vector<std::string> faults;
    for (const auto& [path, owner] : files_)
      for (const std::string& header : IncludesOf(root_ / path)) {
        const std::string to = OwnerOf(header);
        if (!to.empty() && to != owner && !Reaches(owner, to))
          faults.push_back(path + " includes " + header + " but " + owner + " does not link " + to);
      }
    return faults;
  }

  // Source files of a folder of named SOURCES that no library names.
  std::vector<std::string> UnbuiltFiles() const {
    std::vector<std::string> faults;
    std::set<std::string> named;
    for (const auto& [name, lib] : libs_) {
      for (const std::string& s : lib.sources) named.insert(lib.dir + "/" + s);
      for (const std::string& s : lib.tests) named.insert(lib.dir + "/" + s);
    }
    std::set<std::string> dirs;
    for (const auto& [name, lib] : libs_)
      if (!lib.sources.empty()) dirs.insert(lib.dir);
    for (const std::string& dir : dirs)
      for (const auto& entry : fs::directory_iterator(root_ / dir)) {
        const std::string path = dir + "/" + entry.path().filename().string();
        if (entry.path().extension() == ".cpp" && !named.count(path))
          faults.push_back(path + " is in no library");
      }
    return faults;
  }

 private:
  static bool Owns(const Library& lib, const std::string& file) {
    if (lib.sources.empty()) return file != "main.cpp";
    const std::string stem = fs::path(file).stem().string();
    if (IsTestFile(file)) return lib.tests.count(file) > 0;
    return lib.sources.count(stem + ".cpp") > 0;
  }
  // The library a test-support library stands for.
  std::string SupportOf(const std::string& dep) const {
    const std::string suffix = "_test_support";
    if (dep.size() > suffix.size() &&
        dep.compare(dep.size() - suffix.size(), suffix.size(), suffix) == 0)
      return dep.substr(0, dep.size() - suffix.size());
    return dep;
  }
  std::string OwnerOf(const std::string& header) const {
    const auto at = files_.find(header);
    return at == files_.end() ? std::string() : at->second;
  }
  bool Reaches(const std::string& from, const std::string& to) const {
    std::set<std::string> seen;
    std::vector<std::string> todo = {from};
    while (!todo.empty()) {
      const std::string at = todo.back();
      todo.pop_back();
      if (at == to) return true;
      if (!seen.insert(at).second || !libs_.count(at)) continue;
      for (const std::string& dep : libs_.at(at).deps) todo.push_back(dep);
    }
    return false;
  }

  fs::path root_;
  std::map<std::string, Library> libs_;
  std::map<std::string, std::string> files_;      // source path -> library
  std::map<std::string, std::string> testFiles_;  // test path -> library
};

}  // namespace layers
