#include "platform/frontends/shared_library.h"

#include <dlfcn.h>

#include <string_view>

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

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const char* name, Unload unload,
                                                   std::string& error) {
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = std::string("cannot load ") + name + ": " + LoaderError(name);
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, unload));
}

// A library that is never unloaded keeps its handle open: what it holds
// stays reachable where the leak checker and the library itself look.
SharedLibrary::~SharedLibrary() {
  if (unload_ == Unload::OnClose) dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace pc
