#pragma once
// Which frontend a run gets: --ui=auto|window|terminal|headless.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/frontends/program_info.h"
#include "platform/frontends/screen_scaling.h"
#include "platform/machine/frontend.h"

namespace pc {

enum class Ui { Auto, Window, Terminal, Headless };

std::optional<Ui> UiFromName(std::string_view name);  // "auto", "window", ...

// How a terminal shows the graphics screen: as a picture, or (for a screen
// reader or a braille line) as the program's words for it, where it has
// them: --pictures=picture|describe.
enum class Pictures { Picture, Describe };
std::optional<Pictures> PicturesFromName(std::string_view name);

// What the run has around it.
struct Surroundings {
  bool display = false;   // DISPLAY or WAYLAND_DISPLAY is set
  bool terminal = false;  // standard input and output are terminals
};
Surroundings CurrentSurroundings();

// Opens the frontend for `ui`. Auto takes the window when there is a display
// and one opens, else the terminal when there is one. Headless ends the run
// when a key is wanted. A window scales the screen by `scale`. Pictures in
// words are the terminal's: Auto then takes the terminal where there is
// one. Null with a
// message in `error` when none can be had; a window that cannot be had is
// refused in one line that names the other frontends.
std::unique_ptr<Frontend> OpenFrontend(Ui ui, const Surroundings& around, std::string& error,
                                       ScaleMode scale = ScaleMode::Sharp,
                                       Pictures pictures = Pictures::Picture,
                                       VectorPictureWriter vectorPictures = nullptr);

}  // namespace pc
