#include "platform/dos/unfinished_files.h"

#include <fcntl.h>
#include <unistd.h>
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
constexpr std::string_view kMark = ".saving-XXXXXX";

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
    Install();
    return i;
  }
  return -1;
}

}  // namespace

int CreateUnfinished(const std::string& finalPath, std::string& tempPath, int& note) {
  const std::string dir = DirectoryOf(finalPath);
  const auto slash = finalPath.find_last_of('/');
  std::string base = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
  if (base.size() + kMark.size() > kNameMax) base.resize(kNameMax - kMark.size());
  std::string path = (dir == "/" ? std::string() : dir) + "/" + base + std::string(kMark);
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
  if (!AnyUsed()) Uninstall();
}

}  // namespace pc::posix
