/*
 * Fills the table of libsixel functions by looking each one up by name.
 */
#include "platform/frontends/sixel_api.h"

namespace pc {

void SixelApi::Resolve(const SharedLibrary& library, std::string& missing) {
// For encode this looks up "sixel_encode" and stores it in the member encode.
#define QV_SIXEL_RESOLVE(fn) library.Resolve(fn, "sixel_" #fn, missing);
  QV_SIXEL_FUNCTIONS(QV_SIXEL_RESOLVE)
#undef QV_SIXEL_RESOLVE
}

std::optional<LoadedApi<SixelApi>> LoadSixel(std::string& error) {
  return LoadApi<SixelApi>(kSixelLibrary, SharedLibrary::Unload::OnClose,
                           "libsixel 1.8 or later is needed", error);
}

}  // namespace pc
