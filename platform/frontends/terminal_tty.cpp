/*
 * Switches the controlling terminal to raw mode and gives it back however the run ends or pauses:
 * by GiveBack, normal exit, a handled signal or a stop. Open records the found settings, Take
 * installs the handlers and enters raw mode, and GiveBack undoes both. Handlers share one static
 * record with the Tty, so the methods that change it after Open hold the handled signals
 * meanwhile. Resizes and resumptions travel from the handlers through a pipe to TakeEvents.
 */
#include "platform/frontends/terminal_tty.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dos/posix_io.h"

namespace pc {

namespace {

// Signal handlers and exit handlers can reach nothing but static storage:
// this record is what they need to give the terminal back. One terminal is
// taken per process at a time.
struct Shared {
  volatile sig_atomic_t taken = 0;  // the run holds the terminal (also while stopped)
  volatile sig_atomic_t raw = 0;    // our settings and screen are in force
  int fd = -1;
  int eventWrite = -1;
  termios saved{};
  termios rawSettings{};
  char enter[128] = {};
  std::size_t enterLength = 0;
  char leave[256] = {};
  std::size_t leaveLength = 0;
  bool exitHandlerSet = false;
};
Shared shared;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kHandled[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGBUS,
                            SIGFPE, SIGILL,  SIGABRT, SIGTSTP, SIGCONT, SIGWINCH};

// The actions found before ours, restored when the terminal is given back.
struct Previous {
  struct sigaction action[NSIG];
  bool replaced[NSIG];
};
Previous previous;

// Goes on after a partial or interrupted write; any other error ends it silently, since a handler
// has nobody to tell.
void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

// Async-signal-safe from here to the handlers.
void GiveBackNow() {
  if (!shared.raw) return;
  // Cleared first, so that a nested or later call returns at once and the leave text is not sent
  // twice.
  shared.raw = 0;
  WriteAll(shared.fd, shared.leave, shared.leaveLength);
  // Drops input not yet read, so that it does not reach the next reader of the terminal.
  tcflush(shared.fd, TCIFLUSH);
  tcsetattr(shared.fd, TCSADRAIN, &shared.saved);
}

void TakeNow() {
  tcsetattr(shared.fd, TCSADRAIN, &shared.rawSettings);
  WriteAll(shared.fd, shared.enter, shared.enterLength);
  shared.raw = 1;
}

// The pipe does not block: when it is full the byte is lost, but the handler never hangs.
void Notify(char what) {
  if (shared.eventWrite >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(shared.eventWrite, &what, 1);
  }
}

void OnEndingSignal(int sig) {
  const int saved = errno;
  GiveBackNow();
  sigaction(sig, &previous.action[sig], nullptr);
  bool fault = false;
  // SIGABRT is left out because no instruction repeats it on return; it has to be raised again.
  for (int s : kFaultSignals) fault = fault || (s == sig && s != SIGABRT);
  // A fault comes again from the same instruction, into the old action;
  // any other signal is sent again and acts once this handler returns.
  if (!fault) raise(sig);
  errno = saved;
}

void OnStop(int) {
  const int saved = errno;
  GiveBackNow();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs, so without this the raise would stay pending
  // and the process would not stop here.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(SIGTSTP);  // stops here until continued
  sigaction(SIGTSTP, &ours, nullptr);
  // An orphaned process group is not stopped: the run goes on at once.
  if (shared.taken && !shared.raw) {
    TakeNow();
    Notify('C');
  }
  errno = saved;
}

void OnContinue(int) {
  const int saved = errno;
  // Does not look at raw: SIGSTOP cannot be caught, so after it raw is still 1 although others may
  // have changed the terminal.
  if (shared.taken) {
    TakeNow();
    Notify('C');
  }
  errno = saved;
}

void OnResize(int) {
  const int saved = errno;
  Notify('W');
  errno = saved;
}

void AtExit() { GiveBackNow(); }

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kHandled) sigaddset(&set, s);
  return set;
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Keeps OnContinue from running inside OnStop; it follows once OnStop has returned.
  if (sig == SIGTSTP) sigaddset(&action.sa_mask, SIGCONT);
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  // A signal the run was started to ignore stays ignored.
  if (old.sa_handler == SIG_IGN && sig != SIGCONT && sig != SIGWINCH) return;
  sigaction(sig, &action, &previous.action[sig]);
  // Tells GiveBack which actions to restore; a signal left ignored has no saved action.
  previous.replaced[sig] = true;
}

// The copy has no terminating zero, so the length goes with it; text beyond the capacity is cut.
void CopyInto(char* to, std::size_t capacity, std::size_t& length, std::string_view from) {
  length = std::min(from.size(), capacity);
  std::memcpy(to, from.data(), length);
}

}  // namespace

std::unique_ptr<Tty> Tty::Open(std::string& error) {
  // A valid fd marks the terminal as in use until the destructor resets it to -1.
  if (shared.fd >= 0) {
    error = "the terminal is in use already";
    return nullptr;
  }
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot open the terminal /dev/tty: ") + std::strerror(errno);
    return nullptr;
  }
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    error = std::string("/dev/tty is not a terminal: ") + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  int events[2];
  if (::pipe2(events, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot set up the terminal: ") + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  shared.fd = fd;
  shared.eventWrite = events[1];
  shared.saved = settings;
  return std::unique_ptr<Tty>(new Tty(fd, events[0]));
}

Tty::~Tty() {
  // Comes first because it still writes through the descriptor closed below.
  GiveBack();
  const int eventWrite = shared.eventWrite;
  shared.eventWrite = -1;
  shared.fd = -1;
  ::close(eventWrite);
  ::close(eventRead_);
  ::close(fd_);
}

void Tty::Take(std::string_view enter, std::string_view leave) {
  // Held to the end, so that no handler of ours meets a half-filled record or half-installed
  // actions.
  const posix::SignalsHeld held(HandledSet());
  termios raw = shared.saved;
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Without ISIG the interrupt, quit and suspend keys arrive as plain bytes; SignalOfByte maps
  // them back.
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  shared.rawSettings = raw;
  CopyInto(shared.enter, sizeof shared.enter, shared.enterLength, enter);
  CopyInto(shared.leave, sizeof shared.leave, shared.leaveLength, leave);

  for (int s : kEndingSignals) Install(s, OnEndingSignal);
  for (int s : kFaultSignals) Install(s, OnEndingSignal);
  Install(SIGTSTP, OnStop);
  Install(SIGCONT, OnContinue);
  Install(SIGWINCH, OnResize);
  // An exit handler cannot be removed, so it is registered once per process, even if the terminal
  // is taken again.
  if (!shared.exitHandlerSet) {
    std::atexit(AtExit);
    shared.exitHandlerSet = true;
  }
  shared.taken = 1;
  TakeNow();
  taken_ = true;
}

int Tty::SignalOfByte(uint8_t byte) const {
  const termios& found = shared.saved;
  // Looks at the settings found at Open, as the raw ones have ISIG off. A disabled key holds
  // _POSIX_VDISABLE, so that byte must not match. With the interrupt key at byte 3, a 3 gives
  // SIGINT; ordinary bytes give 0.
  if ((found.c_lflag & ISIG) == 0 || byte == _POSIX_VDISABLE) return 0;
  if (byte == found.c_cc[VINTR]) return SIGINT;
  if (byte == found.c_cc[VQUIT]) return SIGQUIT;
  if (byte == found.c_cc[VSUSP]) return SIGTSTP;
  return 0;
}

void Tty::SetLeave(std::string_view leave) {
  // A handler must not send a half-copied leave text.
  const posix::SignalsHeld held(HandledSet());
  CopyInto(shared.leave, sizeof shared.leave, shared.leaveLength, leave);
}

void Tty::GiveBack() {
  if (!taken_) return;
  const posix::SignalsHeld held(HandledSet());
  GiveBackNow();
  // The terminal is restored before the old actions return, so a signal held meanwhile meets them
  // with the terminal already given back.
  shared.taken = 0;
  for (int s : kHandled) {
    if (previous.replaced[s]) sigaction(s, &previous.action[s], nullptr);
    previous.replaced[s] = false;
  }
  taken_ = false;
}

TtyEvents Tty::TakeEvents() {
  TtyEvents events;
  char buffer[64];
  for (;;) {
    const ssize_t n = ::read(eventRead_, buffer, sizeof buffer);
    // Ends when the pipe is empty. Repeats merge: W, W, C sets both flags once.
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == 'W') events.resized = true;
      if (buffer[i] == 'C') events.resumed = true;
    }
  }
  return events;
}

bool Tty::Write(std::string_view bytes) {
  // Keeps a handler from putting the leave or enter text into the middle of these bytes.
  const posix::SignalsHeld held(HandledSet());
  const char* data = bytes.data();
  std::size_t length = bytes.size();
  while (length > 0) {
    const ssize_t n = ::write(fd_, data, length);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

// Does not wait: returns the count of bytes read, 0 when nothing is there yet, and -1 on hang-up
// or error.
long Tty::Read(char* buffer, std::size_t size) {
  pollfd ready{fd_, POLLIN, 0};
  if (::poll(&ready, 1, 0) <= 0) return 0;
  if ((ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n > 0) return static_cast<long>(n);
    if (n == 0) return -1;  // hung up
    if (errno == EINTR) continue;
    if (errno == EAGAIN) return 0;
    return -1;
  }
}

TermGeometry Tty::Geometry() const {
  TermGeometry geometry;
  winsize size{};
  // If the size is unknown or zero, the defaults of TermGeometry stay. Pixel sizes may still be 0
  // where the terminal does not tell them.
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    geometry.cols = size.ws_col;
    geometry.rows = size.ws_row;
    geometry.pixelWidth = size.ws_xpixel;
    geometry.pixelHeight = size.ws_ypixel;
  }
  return geometry;
}

}  // namespace pc
