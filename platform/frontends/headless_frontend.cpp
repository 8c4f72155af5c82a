/*
 * Answers the machine's calls without a device: key waits end the run or get Esc, and sounds and
 * delays go into a bounded log.
 */
#include "platform/frontends/headless_frontend.h"

#include "platform/machine/machine.h"

namespace pc {

Key HeadlessFrontend::WaitKey(Machine& machine) {
  if (keyWaits_ == KeyWaits::EndRun) machine.EndRun(RunEnded{3});
  ++answered_;
  return Key{27, 0};
}

bool HeadlessFrontend::KeyWaiting(Machine&) { return false; }

void HeadlessFrontend::Tone(Machine& machine, int hz) {
  Record({Event::Tone, hz, machine.ClockMs()});
}

void HeadlessFrontend::Delay(Machine& machine, int ms) {
  Record({Event::Delay, ms, machine.ClockMs()});
}

void HeadlessFrontend::Present(Machine&) {}

void HeadlessFrontend::Record(Event event) {
  // Dropping the oldest first keeps the log within kEventsKept.
  if (events_.size() == kEventsKept) events_.pop_front();
  events_.push_back(event);
}

}  // namespace pc
