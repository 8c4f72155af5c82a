#pragma once
// quorva --examples=DIR: the example charts installed with the program,
// copied where a new user can open, change and save them.
#include <filesystem>
#include <string>

namespace quorva {

// The folder of the example charts installed with this program, found from
// the program's own place (BINDIR/../share/quorva/examples); empty when
// there is none.
std::filesystem::path InstalledExamples();

// The --help lines that name that folder.
std::string ExamplesHelp(const std::filesystem::path& folder);

// Copies every chart file of `from` into `to`, made when missing; a file of
// the same name already in `to` is kept as it is. The lines for standard
// output and standard error go to `out` and `err`. 0, or 1 after a message
// in `err` when a chart could not be copied.
int CopyExamples(const std::filesystem::path& from, const std::string& to, std::string& out,
                 std::string& err);

}  // namespace quorva
