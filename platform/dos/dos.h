#pragma once
// DOS as the programs see it: text files with I/O results, directory search,
// the current directory, deletion, and the devices with their targets.
#include <cstdint>
#include <string>

namespace pc {

// Where the devices go: a file path, a device path, or "|command".
struct DeviceTargets {
  std::string lpt1, lpt2, com1, com2;
};

class Dos {
 public:
  explicit Dos(DeviceTargets targets = {});

  const DeviceTargets& Targets() const { return targets_; }

  // BIOS printer service int 17h fn 02h for printer 0 (LPT1): 0x90 when the
  // LPT1 target can be opened for writing, else a not-ready status.
  uint8_t PrinterStatus(int printer) const;

 private:
  DeviceTargets targets_;
};

}  // namespace pc
