#include "platform/frontends/window_sdl_api.h"

#include <dlfcn.h>

#include <string_view>
#include <type_traits>

namespace pc {

namespace {

// dlerror()'s text, without the library name it often starts with (the
// message names the library already).
std::string LoaderError(std::string_view name) {
  const char* why = dlerror();
  std::string_view text = why != nullptr ? why : "unknown error";
  if (text.starts_with(name) && text.substr(name.size()).starts_with(": "))
    text.remove_prefix(name.size() + 2);
  return std::string(text);
}

}  // namespace

std::unique_ptr<SdlLibrary> SdlLibrary::Load(const char* name, std::string& error) {
  // Never unmapped: SDL and the libraries it brings (X11, Wayland, sound
  // servers, D-Bus) keep state of their own that is not made to be unloaded.
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    error = std::string("cannot load ") + name + ": " + LoaderError(name);
    return nullptr;
  }
  SdlApi api;
  std::string missing;
  const auto resolve = [&](auto& function, const char* symbol) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, symbol));
    if (function == nullptr && missing.empty()) missing = symbol;
  };
#define QV_SDL_RESOLVE(fn) resolve(api.fn, "SDL_" #fn);
  QV_SDL_FUNCTIONS(QV_SDL_RESOLVE)
#undef QV_SDL_RESOLVE
  if (!missing.empty()) {
    dlclose(handle);
    error = std::string("cannot load ") + name + ": it has no " + missing +
            " (SDL 2.0.18 or later is needed)";
    return nullptr;
  }
  return std::unique_ptr<SdlLibrary>(new SdlLibrary(handle, api));
}

SdlLibrary::~SdlLibrary() {
  api_.Quit();
  dlclose(handle_);
}

}  // namespace pc
