/*
 * Carries the messages and results of the batch commands, treating "-" as a standard stream
 * throughout.
 */
#include "quorva/app/batch_output.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quorva {

void BatchMessage(std::string_view line) {
  const std::string text = "quorva: " + std::string(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

bool IsStandardStream(std::string_view file) { return file == "-"; }

std::string BatchFileName(std::string_view file, bool input) {
  if (IsStandardStream(file)) return input ? "standard input" : "standard output";
  return std::string(file);
}

std::string BatchOutputPath(const std::string& file) {
  if (IsStandardStream(file)) return {};
  std::error_code ec;
  // Resolved against the process's current directory, which is not the one a chart load changes in
  // the machine.
  const std::filesystem::path path = std::filesystem::absolute(file, ec);
  return ec || file.empty() ? std::string() : path.string();
}

bool NamesAnOutput(const std::string& file) {
  return IsStandardStream(file) || !BatchOutputPath(file).empty();
}

bool WriteBatchOutput(pc::Dos& dos, const std::string& file, std::string_view bytes) {
  // A full disk may show only when the buffer is flushed, so both the count and the flush must
  // succeed.
  if (IsStandardStream(file))
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
  const std::string path = BatchOutputPath(file);
  if (path.empty()) return false;
  pc::TextFile out(dos);
  out.Assign(path);
  if (out.RewriteReplacing() != pc::io::kOk) return false;
  if (out.Write(bytes) != pc::io::kOk) {
    // Closing instead would put the incomplete output in place of the old file.
    out.Discard();
    return false;
  }
  // The replacement can still fail here, so this result decides.
  return out.Close() == pc::io::kOk;
}

}  // namespace quorva
