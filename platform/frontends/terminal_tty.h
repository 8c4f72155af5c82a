#pragma once
// The controlling terminal, taken over for the run and given back as it was
// found on every way out: the end of the run, an exception, exit(), a fatal
// signal (given back, then the signal ends the run), a stop by Ctrl+Z (given
// back, stopped; taken again on continue). Input still in flight is dropped
// before the shell gets the terminal back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/frontends/terminal_graphics.h"

namespace pc {

// What signals left to do while the run was busy elsewhere.
struct TtyEvents {
  bool resized = false;  // the terminal changed its size
  bool resumed = false;  // the run was continued after a stop: paint all again
};

class Tty {
 public:
  // Opens /dev/tty and notes its settings. Null with a message when there is
  // no terminal or this run holds it already.
  static std::unique_ptr<Tty> Open(std::string& error);
  ~Tty();

  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  // Raw input and `enter` written; `leave` is what is written when the
  // terminal is given back. The signal keys come in-band, so that a paste
  // cannot signal: the reader raises their signals (SignalOfByte).
  void Take(std::string_view enter, std::string_view leave);
  // The signal a byte typed stands for: the terminal's own interrupt, quit
  // and suspend characters, while the terminal was found signalling; 0 for
  // any other byte.
  int SignalOfByte(uint8_t byte) const;
  void SetLeave(std::string_view leave);
  // Gives the terminal back now (the destructor does it too).
  void GiveBack();

  int Fd() const { return fd_; }
  // Readable when a signal left an event for TakeEvents.
  int EventFd() const { return eventRead_; }
  TtyEvents TakeEvents();

  // Writes all of it at once, signals held back meanwhile; false when the
  // terminal is gone.
  bool Write(std::string_view bytes);
  // What has arrived, without waiting: the byte count, 0 for none, -1 when
  // the terminal is gone.
  long Read(char* buffer, std::size_t size);
  TermGeometry Geometry() const;

 private:
  Tty(int fd, int eventRead) : fd_(fd), eventRead_(eventRead) {}
  int fd_;
  int eventRead_;
  bool taken_ = false;
};

}  // namespace pc
