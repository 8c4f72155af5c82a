#pragma once
// How a picture of the PC screen is scaled into the room it is shown in (a
// window's drawable, a page's canvas), without any graphics library: the
// rule every frontend that shows pixels follows.
//
// The PC screen is 4:3 on its monitor whatever its pixels (640 x 350 has
// tall pixels, 640 x 480 square ones). The picture takes the largest 4:3
// rectangle that fits the room, centred, the rest left black:
// - sharp (the default): each screen pixel is first blown up by the largest
//   whole numbers that fit across and down (nearest neighbour), then the
//   result is stretched linearly to the final size. Since that stretch is by
//   less than two, each screen pixel stays a solid block and only the pixels
//   within one room pixel of its edge are blended with its neighbour.
// - pixel: whole numbers only, across and down, the pair whose picture is
//   nearest to 4:3 among those that fit (the largest of equals), so every
//   screen pixel is a solid block of the same size in exactly its colour.
//   A room smaller than the screen gets the sharp rule.
// - smooth: one linear stretch from the screen's own size.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/console/pointer.h"

namespace pc {

enum class ScaleMode { Sharp, Pixel, Smooth };

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenScaling {
  ScreenRect dest;             // where the picture goes in the room; empty for no room
  int wholeX = 1, wholeY = 1;  // the nearest-neighbour factors of the first step
  friend bool operator==(const ScreenScaling&, const ScreenScaling&) = default;
};

// The scaling of a sourceW x sourceH screen into a roomW x roomH room.
ScreenScaling ScaleScreen(int roomW, int roomH, int sourceW, int sourceH, ScaleMode mode);

// The pixel of a sourceW x sourceH screen shown at `dest` under the point
// (x, y) of the room, as a click there; nothing in the black around it.
std::optional<Pointer> ClickAt(const ScreenRect& dest, int sourceW, int sourceH, int x, int y);

// The largest 4:3 rectangle in a roomW x roomH room, centred.
ScreenRect FourThirdsIn(int roomW, int roomH);

// Scales the sourceW x sourceH picture (0x00RRGGBB, row by row) as
// `scaling` says into `dest`, which becomes scaling.dest.w x scaling.dest.h
// pixels, row by row.
void ScalePicture(const std::vector<uint32_t>& source, int sourceW, int sourceH,
                  const ScreenScaling& scaling, std::vector<uint32_t>& dest);

// The size a window opens at for a screen of `lines` scan lines (always
// 640 wide, shown at 4:3): the largest whole vertical scale whose window
// fits a desktop of deskW x deskH with room for the window's frame; once
// when the desktop is not known (either size 0 or less).
ScreenRect OpeningWindow(int lines, int deskW, int deskH);

}  // namespace pc
