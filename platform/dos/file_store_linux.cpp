#include <unistd.h>

#include "platform/dos/dos.h"
#include "platform/dos/file_store.h"

namespace pc {

std::string DefaultDeviceTarget(Device device) {
  switch (device) {
    case Device::Lpt1: return ::access("/dev/usb/lp0", F_OK) == 0 ? "/dev/usb/lp0" : "/dev/lp0";
    case Device::Lpt2: return "/dev/lp1";
    case Device::Com1: return "/dev/ttyS0";
    case Device::Com2: return "/dev/ttyS1";
  }
  return {};
}

// The file system has the file once it is closed, and the device its stream.
int KeepWrittenFile(const std::string&, bool, const std::string&) { return io::kOk; }

int KeepErasure(const std::string&) { return io::kOk; }

}  // namespace pc
