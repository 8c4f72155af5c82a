/*
 * Gives a test its own uniquely named directory under the system's temporary path, with helpers
 * that take names relative to it; the directory lives exactly as long as the object, so paths
 * built from it must not be used afterwards.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace pc::testing {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvdos-XXXXXX").string();
    // mkdtemp replaces the six X's inside tmpl itself, so tmpl holds the finished name once it
    // succeeds.
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    // Give back write permission a test may have taken, so removal succeeds.
    for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    // The loop visits only what lies below path_, and deleting entries needs write permission on
    // the directory holding them.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same directory a second time, while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  void Write(std::string_view name, std::string_view bytes) const {
    // Replaces any earlier content; binary mode keeps CR LF and byte 26 as given.
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(*this / name); }
  // The names in the directory, sorted.
  std::string List() const {
    std::string out;
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
    // Directory iteration has no fixed order; sorted, B and A give "A B".
    std::sort(names.begin(), names.end());
    for (auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }

 private:
  std::string path_;
};

}  // namespace pc::testing
