#include "platform/frontends/window_sdl_api.h"

namespace pc {

void SdlApi::Resolve(const SharedLibrary& library, std::string& missing) {
#define QV_SDL_RESOLVE(fn) library.Resolve(fn, "SDL_" #fn, missing);
  QV_SDL_FUNCTIONS(QV_SDL_RESOLVE)
#undef QV_SDL_RESOLVE
}

std::unique_ptr<SdlLibrary> SdlLibrary::Load(const char* name, std::string& error) {
  // Never unmapped: SDL and the libraries it brings (X11, Wayland, sound
  // servers, D-Bus) keep state of their own that is not made to be unloaded.
  std::optional<LoadedApi<SdlApi>> loaded =
      LoadApi<SdlApi>(name, SharedLibrary::Unload::Never, "SDL 2.0.18 or later is needed", error);
  if (!loaded) return nullptr;
  return std::unique_ptr<SdlLibrary>(new SdlLibrary(std::move(*loaded)));
}

SdlLibrary::~SdlLibrary() { api_.Quit(); }

}  // namespace pc
