#pragma once
// Where the batch commands write: a file named from where the command was
// given (loading a chart with a directory part makes that directory the
// machine's current one), or standard output for "-".
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace quorva {

// A line to standard error, after "quorva: ". Through stdio, not
// iostreams, which would be most of the web edition's weight.
void BatchMessage(std::string_view line);

// "-" as a file name: standard input or output.
bool IsStandardStream(std::string_view file);

// How a message names the file.
std::string BatchFileName(std::string_view file, bool input);

// The absolute path of FILE; empty when FILE names nothing, as "-" does.
std::string BatchOutputPath(const std::string& file);

// True when FILE is somewhere to write: standard output or a path.
bool NamesAnOutput(const std::string& file);

// Writes the bytes to standard output, as it stands, for "-"; else in place
// of FILE only when all of them were written (an old FILE stays as it was
// otherwise).
bool WriteBatchOutput(pc::Dos& dos, const std::string& file, std::string_view bytes);

}  // namespace quorva
