#pragma once
// A shared library mapped at run time, for the libraries only some frontends
// need (SDL for the window, libsixel and terminfo for the terminal): a run
// that never uses them never maps them nor pays for their relocations.
// Their headers give the types; the functions are looked up into tables.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace pc {

class SharedLibrary {
 public:
  enum class Unload { OnClose, Never };
  // Null, with "cannot load NAME: why" in `error`, when it cannot be mapped.
  // Never: for libraries with state of their own that is not made to be
  // unloaded (SDL and what it brings).
  static std::unique_ptr<SharedLibrary> Open(const char* name, Unload unload, std::string& error);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Sets `function` to the library's `symbol`; a symbol it lacks is named in
  // `missing` (the first one only) and leaves the function null.
  template <typename Function>
  void Resolve(Function& function, const char* symbol, std::string& missing) const {
    function = reinterpret_cast<std::remove_reference_t<Function>>(Symbol(symbol));
    if (function == nullptr && missing.empty()) missing = symbol;
  }

 private:
  SharedLibrary(void* handle, Unload unload) : handle_(handle), unload_(unload) {}
  void* Symbol(const char* name) const;
  void* handle_;
  Unload unload_;
};

// A library with its table of functions. `Api` is a struct of function
// pointers with `void Resolve(const SharedLibrary&, std::string& missing)`.
template <typename Api>
struct LoadedApi {
  std::unique_ptr<SharedLibrary> library;
  Api api;
};

// Maps NAME and fills the table; nothing, with the reason in `error`, when
// it cannot be mapped or lacks a function (`needs` then tells what would do).
template <typename Api>
std::optional<LoadedApi<Api>> LoadApi(const char* name, SharedLibrary::Unload unload,
                                      const char* needs, std::string& error) {
  std::unique_ptr<SharedLibrary> library = SharedLibrary::Open(name, unload, error);
  if (!library) return std::nullopt;
  Api api;
  std::string missing;
  api.Resolve(*library, missing);
  if (!missing.empty()) {
    error = std::string("cannot load ") + name + ": it has no " + missing + " (" + needs + ")";
    return std::nullopt;
  }
  return LoadedApi<Api>{std::move(library), api};
}

}  // namespace pc
