#pragma once
// SDL2, loaded when a window is asked for. A run that never opens a window
// (a batch command, the terminal, a headless script) never maps SDL nor the
// dozens of libraries SDL needs, so it starts in a fraction of the time.
// SDL's headers give the types and constants; the functions come from the
// library at run time, looked up once into a table.
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/frontends/shared_library.h"

namespace pc {

// The SDL functions the window frontend calls, without their SDL_ prefix.
#define QV_SDL_FUNCTIONS(X)                                                                       \
  X(SetHint)                                                                                      \
  X(GetError)                                                                                     \
  X(InitSubSystem)                                                                                \
  X(QuitSubSystem)                                                                                \
  X(Quit) X(CreateWindow) X(DestroyWindow) X(SetWindowMinimumSize) X(SetWindowSize) X(ShowWindow) \
      X(SetWindowPosition) X(GetWindowDisplayIndex) X(GetDisplayUsableBounds)                     \
          X(GetCurrentVideoDriver) X(GetWindowSize) X(SetClipboardText) X(GetClipboardText)       \
              X(free) X(CreateRenderer) X(DestroyRenderer) X(SetRenderDrawColor) X(RenderClear)   \
                  X(GetRendererOutputSize) X(RenderCopy) X(RenderPresent) X(CreateTexture)        \
                      X(DestroyTexture) X(SetTextureScaleMode) X(UpdateTexture) X(WaitEvent)      \
                          X(WaitEventTimeout) X(PollEvent) X(EventState) X(StartTextInput)        \
                              X(GetTicks64) X(Delay) X(OpenAudioDevice) X(PauseAudioDevice)       \
                                  X(CloseAudioDevice)

struct SdlApi {
#define QV_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  QV_SDL_FUNCTIONS(QV_SDL_MEMBER)
#undef QV_SDL_MEMBER
  void Resolve(const SharedLibrary& library, std::string& missing);
};

// The library as the system names it (its ABI: any SDL 2 from 2.0.18 on).
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// SDL loaded: quits SDL when it goes.
class SdlLibrary {
 public:
  // Null, with "cannot load NAME: why" in `error`, when the library cannot
  // be loaded or lacks one of the functions.
  static std::unique_ptr<SdlLibrary> Load(const char* name, std::string& error);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

  const SdlApi& Api() const { return api_; }

 private:
  explicit SdlLibrary(LoadedApi<SdlApi> loaded)
      : library_(std::move(loaded.library)), api_(loaded.api) {}
  std::unique_ptr<SharedLibrary> library_;
  SdlApi api_;
};

}  // namespace pc
