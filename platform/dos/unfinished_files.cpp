#include "platform/dos/unfinished_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/dos/posix_io.h"

namespace pc::posix {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kNotes = 4;
constexpr std::size_t kNameMax = NAME_MAX;
// NAME.saving-PID-XXXXXX: the writer's process id tells a later run whether
// the file is still being written.
constexpr std::string_view kMark = ".saving-";
constexpr std::string_view kRandom = "XXXXXX";
constexpr std::size_t kMostPidDigits = 10;

// A signal handler finds only what lies in static storage: the paths, and
// the actions that were there before ours.
struct Note {
  char path[PATH_MAX];
  volatile sig_atomic_t used;
};
Note notes[kNotes];
struct sigaction before[NSIG];
bool installed[NSIG];

void OnEndingSignal(int sig, siginfo_t* info, void* context) {
  const int saved = errno;
  for (const Note& n : notes)
    if (n.used) ::unlink(n.path);
  const struct sigaction& old = before[sig];
  if (old.sa_flags & SA_SIGINFO) {
    old.sa_sigaction(sig, info, context);
  } else if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) {
    old.sa_handler(sig);
  } else {
    // The default action, once this handler returns.
    sigaction(sig, &old, nullptr);
    raise(sig);
  }
  errno = saved;
}

// The ending signals, held off while the notes change.
sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  return set;
}

bool AnyUsed() {
  for (const Note& n : notes)
    if (n.used) return true;
  return false;
}

void Install() {
  for (int sig : kEndingSignals) {
    if (installed[sig]) continue;
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) continue;
    struct sigaction ours {};
    ours.sa_sigaction = OnEndingSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    sigaction(sig, &ours, &before[sig]);
    installed[sig] = true;
  }
}

void Uninstall() {
  for (int sig : kEndingSignals) {
    if (!installed[sig]) continue;
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    // An action set since ours stays.
    if ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == OnEndingSignal)
      sigaction(sig, &before[sig], nullptr);
    installed[sig] = false;
  }
}

// The note of a path, or -1 when it cannot be noted (the file is then
// left to the program's own ways out).
int NoteOf(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kNotes; ++i) {
    if (notes[i].used) continue;
    std::memcpy(notes[i].path, path.c_str(), path.size() + 1);
    notes[i].used = 1;
    if (kHasProcesses) Install();
    return i;
  }
  return -1;
}

// The writer of a leftover's name, or -1 when the name is not one this
// program makes for `prefix` (NAME.saving-).
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return -1;
  name.remove_prefix(prefix.size());
  const auto dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > kMostPidDigits ||
      name.size() - dash - 1 != kRandom.size())
    return -1;
  long long pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return -1;
    pid = pid * 10 + (c - '0');
  }
  for (const char c : name.substr(dash + 1))
    if (!std::isalnum(static_cast<unsigned char>(c))) return -1;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : -1;
}

// Removes the new files of earlier saves of the same file whose writers are
// gone (a kill nothing can catch left them): plain files only, named as
// this program names them.
void RemoveLeftovers(const std::string& dir, const std::string& prefix) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const pid_t self = ::getpid();
  while (const dirent* e = ::readdir(d)) {
    const pid_t writer = WriterOf(e->d_name, prefix);
    if (writer <= 0 || writer == self) continue;
    if (::kill(writer, 0) == 0 || errno != ESRCH) continue;  // still there, or not ours to ask
    const std::string path = dir + "/" + e->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(d);
}

}  // namespace

int CreateUnfinished(const std::string& finalPath, bool tidy, std::string& tempPath, int& note) {
  const std::string dir = DirectoryOf(finalPath);
  const auto slash = finalPath.find_last_of('/');
  std::string base = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
  const std::string tail = std::to_string(::getpid()) + "-" + std::string(kRandom);
  // Cut the same way whatever the id, so that the next run finds it.
  if (base.size() + kMark.size() + kMostPidDigits + 1 + kRandom.size() > kNameMax)
    base.resize(kNameMax - kMark.size() - kMostPidDigits - 1 - kRandom.size());
  const std::string prefix = base + std::string(kMark);
  const std::string inDir = dir == "/" ? std::string() : dir;
  if (tidy) RemoveLeftovers(dir, prefix);
  std::string path = inDir + "/" + prefix + tail;
  const SignalsHeld held(EndingSet());
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  note = NoteOf(path);
  tempPath = path;
  return fd;
}

void Finished(int note) {
  if (note < 0 || note >= kNotes) return;
  const SignalsHeld held(EndingSet());
  notes[note].used = 0;
  if (kHasProcesses && !AnyUsed()) Uninstall();
}

}  // namespace pc::posix
