#pragma once
// libsixel, loaded when a terminal shows sixel images: other runs never map
// it. Its header gives the types; the functions come from the library.
#include <sixel.h>

#include <string>

#include "platform/frontends/shared_library.h"

namespace pc {

// The libsixel functions the sixel encoder calls, without their sixel_ prefix.
#define QV_SIXEL_FUNCTIONS(X) \
  X(dither_new)               \
  X(dither_set_palette)       \
  X(dither_set_pixelformat)   \
  X(dither_unref) X(output_new) X(output_set_palette_type) X(output_unref) X(encode)

struct SixelApi {
#define QV_SIXEL_MEMBER(name) decltype(&::sixel_##name) name = nullptr;
  QV_SIXEL_FUNCTIONS(QV_SIXEL_MEMBER)
#undef QV_SIXEL_MEMBER
  void Resolve(const SharedLibrary& library, std::string& missing);
};

// The library as the system names it.
inline constexpr const char* kSixelLibrary = "libsixel.so.1";

// libsixel loaded, or nothing with the reason in `error`.
std::optional<LoadedApi<SixelApi>> LoadSixel(std::string& error);

}  // namespace pc
