/*
 * Finds the installed example charts and copies them into a folder of the user's.
 * InstalledExamples works out the source folder from the running program, and an empty path stands
 * for none, which ExamplesHelp and CopyExamples both take into account. CopyExamples appends its
 * messages to the caller's strings and goes on after a chart that fails, so one run reports on all
 * of them.
 */
#include "quorva/app/example_charts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

namespace quorva {
namespace {

namespace fs = std::filesystem;

bool IsChartFile(const fs::directory_entry& entry) {
  std::string ext = entry.path().extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  std::error_code ec;
  // is_regular_file follows links, so a link to a chart counts; an error in asking counts as no.
  return ext == ".QVX" && entry.is_regular_file(ec);
}

// A copy of the file under a name that must be new, with the file's own
// permissions, as fs::copy_file makes it; false with the reason in `ec`.
// Through stdio: the library's copy goes through iostreams, which would be
// much of the web edition's weight.
bool CopyToNewFile(const fs::path& from, const fs::path& to, std::error_code& ec) {
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
  const auto failed = [&ec] {
    // errno has to be read before another library call can change it.
    ec.assign(errno, std::generic_category());
    return false;
  };
  const File in(std::fopen(from.c_str(), "rb"), &std::fclose);
  if (!in) return failed();
  // Read before the target is made, so a failure here leaves no new file behind.
  const fs::perms perms = fs::status(from, ec).permissions();
  if (ec) return false;
  // The "x" makes the open fail when the name exists, so a file that turned up after the caller's
  // check is not overwritten.
  File out(std::fopen(to.c_str(), "wbx"), &std::fclose);
  if (!out) return failed();
  char buffer[1 << 14];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
    if (std::fwrite(buffer, 1, got, out.get()) != got) break;
  const bool copied = std::ferror(in.get()) == 0 && std::ferror(out.get()) == 0;
  // Closing writes out what stdio still buffers, so its result counts as part of the copy.
  // release() keeps the deleter from closing the file a second time.
  if (std::fclose(out.release()) != 0 || !copied) {
    // Takes the reason before the remove below, which may set errno itself.
    const bool kept = failed();
    std::error_code ignored;
    fs::remove(to, ignored);
    return kept;
  }
  fs::permissions(to, perms, ec);
  return !ec;
}

std::string List(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

}  // namespace

fs::path InstalledExamples() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Normalising drops the ".." steps of the joined path, so the help shows a plain folder name.
  const fs::path folder = (program.parent_path() / QV_EXAMPLES_FROM_BIN).lexically_normal();
  return fs::is_directory(folder, ec) ? folder : fs::path();
}

std::string ExamplesHelp(const fs::path& folder) {
  if (folder.empty()) return "Example charts: none installed with this program.\n";
  return "Example charts: " + folder.string() +
         "\n"
         "  --examples=DIR     copies them into DIR (made when missing), keeping any\n"
         "                     chart of the same name there\n";
}

int CopyExamples(const fs::path& from, const std::string& to, std::string& out, std::string& err) {
  std::error_code ec;
  if (from.empty() || !fs::is_directory(from, ec)) {
    err += "quorva: no example charts are installed with this program\n";
    return 1;
  }
  fs::create_directories(to, ec);
  if (ec || !fs::is_directory(to, ec)) {
    err += "quorva: cannot make the folder " + to + ": " + ec.message() + "\n";
    return 1;
  }
  std::vector<fs::path> charts;
  // A folder that cannot be opened gives an empty iteration, which ends in the "no example charts"
  // message below.
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec))
    if (IsChartFile(entry)) charts.push_back(entry.path());
  // Directory order is unspecified; sorting fixes the order of the messages and which chart the
  // closing hint names.
  std::sort(charts.begin(), charts.end());
  if (charts.empty()) {
    err += "quorva: there are no example charts in " + from.string() + "\n";
    return 1;
  }

  std::vector<std::string> copied, kept;
  int status = 0;
  for (const fs::path& chart : charts) {
    const std::string name = chart.filename().string();
    const fs::path target = fs::path(to) / name;
    // symlink_status looks at the link itself, so even a link that points nowhere counts as
    // present and is kept.
    if (fs::exists(fs::symlink_status(target, ec))) {
      kept.push_back(name);
    } else if (CopyToNewFile(chart, target, ec)) {
      // The copy has the permissions of the installed file, which may be read-only. Should this
      // change fail, the chart still counts as copied.
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                      ec);
      copied.push_back(name);
    } else {
      err += "quorva: cannot copy " + name + " into " + to + ": " + ec.message() + "\n";
      status = 1;
    }
  }
  if (!copied.empty()) out += "quorva: copied into " + to + ": " + List(copied) + "\n";
  if (!kept.empty()) out += "quorva: kept the charts already in " + to + ": " + List(kept) + "\n";
  if (status == 0)
    out += "Open one with: quorva " + (fs::path(to) / charts.front().filename()).string() + "\n";
  return status;
}

}  // namespace quorva
