#pragma once
// The new files of replacements still being written. Each is made beside the
// file it is to replace, under that file's name followed by ".saving-", the
// writer's process id, "-" and six random characters, so that one left
// behind by a kill that nothing can catch (SIGKILL, a power cut) says what
// it is and that its writer is gone: the next save of the same file (a
// tidy one) removes it. While any is unfinished (where the system has
// signals: kHasProcesses),
// SIGINT, SIGTERM, SIGHUP and SIGQUIT first remove the unfinished files and
// then act as they did before (a signal the program ignores stays ignored).
#include <string>

namespace pc::posix {

// Creates the new file for `finalPath` and notes it: the descriptor (or -1
// with errno set), its path in `tempPath` and the note in `note`. With
// `tidy`, the new files of `finalPath` whose writers are gone go first.
int CreateUnfinished(const std::string& finalPath, bool tidy, std::string& tempPath, int& note);

// The file of the note was put in place or removed: it is no longer a
// signal's business.
void Finished(int note);

}  // namespace pc::posix
