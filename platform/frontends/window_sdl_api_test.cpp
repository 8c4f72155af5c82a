/*
 * Loads shared libraries by name through SdlLibrary::Load and checks both outcomes: a filled
 * function table with an empty error, or null with the reason in the caller's string.
 */
#include "platform/frontends/window_sdl_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pc {
namespace {

using ::testing::StartsWith;

TEST(SdlLibrary, AMissingLibraryIsNamedWithTheLoadersReason) {
  std::string error;
  EXPECT_EQ(SdlLibrary::Load("libqv-no-such-sdl.so.0", error), nullptr);
  EXPECT_EQ(error,
            "cannot load libqv-no-such-sdl.so.0: cannot open shared object file: "
            "No such file or directory");
}

TEST(SdlLibrary, TheInstalledLibraryHasEveryFunctionUsed) {
  std::string error;
  const std::unique_ptr<SdlLibrary> sdl = SdlLibrary::Load(kSdlLibrary, error);
  // Stops the test here on failure, since sdl is dereferenced below.
  ASSERT_NE(sdl, nullptr) << error;
  EXPECT_EQ(error, "");
  const SdlApi& api = sdl->Api();
// Applied to each name in QV_SDL_FUNCTIONS, so a null entry is reported by its own name.
#define QV_SDL_PRESENT(fn) EXPECT_NE(api.fn, nullptr) << #fn;
  QV_SDL_FUNCTIONS(QV_SDL_PRESENT)
#undef QV_SDL_PRESENT
  // Called through the table: something that works without a display.
  EXPECT_EQ(api.InitSubSystem(SDL_INIT_EVENTS), 0) << api.GetError();
  // Balances the InitSubSystem above, as SDL counts references per subsystem.
  api.QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlLibrary, ALibraryWithoutTheFunctionsIsRefused) {
  // The C library is a shared object, but not SDL.
  std::string error;
  EXPECT_EQ(SdlLibrary::Load("libc.so.6", error), nullptr);
  EXPECT_THAT(error, StartsWith("cannot load libc.so.6: it has no SDL_"));
}

}  // namespace
}  // namespace pc
