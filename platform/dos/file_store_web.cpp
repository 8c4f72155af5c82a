#include <emscripten.h>

#include "platform/dos/dos.h"
#include "platform/dos/file_store.h"

namespace pc {

namespace {

// The page (web/page/machine.js) keeps the folder and the device files.
// Each call gives 0, or 1 when the browser's storage refused the folder.
// Without a page (the test programs under node) the files are on disk.
// The page's JavaScript, which clang-format would take for C++; its names
// quoted, for Closure.
// clang-format off
EM_ASYNC_JS(int, qv_keep_written, (const char* path, int device, const char* job), {
  if (!Module['qvPage']) return 0;
  return await Module['qvPage']['keepWritten'](UTF8ToString(path), device !== 0, UTF8ToString(job));
});
EM_ASYNC_JS(int, qv_keep_erasure, (const char* path), {
  if (!Module['qvPage']) return 0;
  return await Module['qvPage']['keepErasure'](UTF8ToString(path));
});
// clang-format on

}  // namespace

std::string DefaultDeviceTarget(Device device) {
  switch (device) {
    case Device::Lpt1: return "/devices/LPT1";
    case Device::Lpt2: return "/devices/LPT2";
    case Device::Com1: return "/devices/COM1";
    case Device::Com2: return "/devices/COM2";
  }
  return {};
}

int KeepWrittenFile(const std::string& path, bool device, const std::string& jobName) {
  return qv_keep_written(path.c_str(), device ? 1 : 0, jobName.c_str()) == 0 ? io::kOk
                                                                             : io::kDiskWriteError;
}

int KeepErasure(const std::string& path) {
  return qv_keep_erasure(path.c_str()) == 0 ? io::kOk : io::kDiskWriteError;
}

}  // namespace pc
