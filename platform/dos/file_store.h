#pragma once
// Where the files and devices of DOS end up on the system it runs on. On
// Linux the file system keeps a closed file, and the devices are device
// paths. In a web browser the folder lives in the page's memory and is
// saved into the browser's storage after every write and deletion, and the
// devices are files whose stream the page hands to the user as a download.
#include <string>

namespace pc {

enum class Device;

// The target of a device the command line named none for.
std::string DefaultDeviceTarget(Device device);

// Called once a file written through DOS is closed with every write done:
// `device` for a device's stream, with the name of the job that printed it
// (empty for none). Gives io::kOk, or the I/O result of a failure to keep
// what was written.
int KeepWrittenFile(const std::string& path, bool device, const std::string& jobName);

// Called once a file is deleted; gives io::kOk or the I/O result of a
// failure to keep the deletion.
int KeepErasure(const std::string& path);

}  // namespace pc
