#pragma once
// The frontend with no screen and no keyboard: tests, batch commands and
// scripted runs. Nothing is shown; tones and delays are recorded and pass in
// the machine's virtual clock only, never waited for. The keys come from a
// script in front of it (ScriptedFrontend); a key wait that reaches this
// frontend either ends the run or, in batch mode, is answered at once.
#include <cstdint>
#include <deque>

#include "platform/machine/frontend.h"

namespace pc {

class HeadlessFrontend : public Frontend {
 public:
  enum class KeyWaits {
    EndRun,     // the keys ran out: throws RunEnded{3}
    AnswerEsc,  // batch: every wait is answered with Esc, which backs out
                // of whatever asks and never confirms anything
  };
  explicit HeadlessFrontend(KeyWaits keyWaits = KeyWaits::EndRun) : keyWaits_(keyWaits) {}

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;

  struct Event {
    enum Kind { Tone, Delay } kind;
    int value;    // hz (0: silence) or ms
    uint64_t at;  // the machine's clock when it happened
    friend bool operator==(const Event&, const Event&) = default;
  };
  // The latest tones and delays, oldest first; at most kEventsKept.
  static constexpr std::size_t kEventsKept = 4096;
  const std::deque<Event>& Events() const { return events_; }
  int KeyWaitsAnswered() const { return answered_; }

 private:
  void Record(Event event);

  KeyWaits keyWaits_;
  std::deque<Event> events_;
  int answered_ = 0;
};

}  // namespace pc
