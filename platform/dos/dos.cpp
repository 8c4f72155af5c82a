#include "platform/dos/dos.h"

#include <utility>

namespace pc {

Dos::Dos(DeviceTargets targets) : targets_(std::move(targets)) {}

}  // namespace pc
