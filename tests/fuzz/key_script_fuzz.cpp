// Random key scripts: the reader either refuses with a message or gives
// steps, and the steps written back as a script read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/frontends/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto steps = pc::ParseKeyScript(text, error);
  if (!steps) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string again;
  for (const pc::ScriptStep& step : *steps) {
    if (step.IsShot() && step.shot.find('>') != std::string::npos) std::abort();
    again += step.IsShot()  ? "<shot:" + step.shot + ">"
             : step.pointer ? pc::PointerScriptName(*step.pointer)
                            : pc::KeyScriptName(step.key);
  }
  const auto reread = pc::ParseKeyScript(again, error);
  if (!reread || *reread != *steps) std::abort();
  return 0;
}
