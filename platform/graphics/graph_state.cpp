// The drawing state: viewport, current position, colours, line and fill
// styles, text style. A refused setting leaves the state as it was and
// sets graphresult to grError.
#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"

namespace pc {

namespace {
// Indexed by line style, so the order must follow the style numbers; the user style has no entry
// and takes the caller's pattern.
constexpr uint16_t kLinePatterns[] = {0xFFFF, 0xCCCC, 0xFC78,
                                      0xF8F8};  // solid dotted centre dashed
constexpr int kMaxCharSize = 10;
constexpr int kDefaultStrokeSize = 4;
}  // namespace

// The edges are inclusive and must lie on the screen: with 640 columns, x2 may be 639 but not 640.
// A one-pixel viewport is allowed. Success also sends the current position back to the origin.
void Graphics::setviewport(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 > getmaxx() || y2 > getmaxy() || x1 > x2 || y1 > y2) {
    result_ = gfx::grError;
    return;
  }
  view_ = {x1, y1, x2, y2, clip};
  cp_ = {};
}

void Graphics::getviewsettings(ViewPortType& view) const { view = view_; }

void Graphics::clearviewport() {
  raster::Canvas canvas = DrawingCanvas();
  // view_ is already in surface coordinates. Setting the clip to it clears the whole viewport,
  // whatever clip the canvas came with.
  if (started_) canvas.clip = {view_.left, view_.top, view_.right, view_.bottom};
  raster::FillRect(canvas, view_.left, view_.top, view_.right, view_.bottom,
                   {raster::StandardPattern(gfx::EmptyFill), 0});
  if (record_)
    record_->AddClear(canvas.clip, {view_.left, view_.top, view_.right, view_.bottom}, width_,
                      height_);
  // Prune judges kept texts by the pixels, so it has to follow the fill.
  texts_.Prune(pixels_);
  cp_ = {};
  Changed();
}

void Graphics::getaspectratio(int& xasp, int& yasp) const {
  // Pixels are taken as square except on 350 lines, where a circle 100 across its radius is 77.5
  // down; pieslice relies on this ratio.
  xasp = height_ == 350 ? 7750 : 10000;
  yasp = 10000;
}

void Graphics::setcolor(int colour) { colour_ = colour & 15; }
int Graphics::getcolor() const { return colour_; }

void Graphics::setlinestyle(int style, uint16_t pattern, int thickness) {
  if (style < gfx::SolidLn || style > gfx::UserBitLn) {
    result_ = gfx::grError;
    return;
  }
  linePattern_ = style == gfx::UserBitLn ? pattern : kLinePatterns[style];
  // Lines are either thin or thick: a thickness below ThickWidth counts as thin.
  thick_ = thickness >= gfx::ThickWidth;
}

void Graphics::setfillstyle(int pattern, int colour) {
  if (pattern < gfx::EmptyFill || pattern > gfx::UserFill) {
    result_ = gfx::grError;
    return;
  }
  // UserFill is accepted too, and brings back the pattern last given to setfillpattern, which
  // other styles leave in place.
  fillStyle_ = pattern;
  fillColour_ = colour & 15;
}

void Graphics::setfillpattern(const std::array<uint8_t, 8>& pattern, int colour) {
  userFill_ = pattern;
  fillStyle_ = gfx::UserFill;
  fillColour_ = colour & 15;
}

raster::Fill Graphics::CurrentFill() const {
  return {fillStyle_ == gfx::UserFill ? userFill_ : raster::StandardPattern(fillStyle_),
          static_cast<uint8_t>(fillColour_)};
}

raster::Pen Graphics::CurrentPen() const {
  return {static_cast<uint8_t>(colour_), linePattern_, thick_};
}
raster::Pen Graphics::SolidPen() const { return {static_cast<uint8_t>(colour_), 0xFFFF, thick_}; }

void Graphics::settextstyle(int font, int direction, int size) {
  if (direction != gfx::HorizDir && direction != gfx::VertDir) {
    result_ = gfx::grError;
    return;
  }
  // The range is checked first because font indexes fonts_.
  const bool linked = font >= gfx::TriplexFont && font <= gfx::SimplexFont &&
                      fonts_[static_cast<std::size_t>(font)] != nullptr;
  if (font != gfx::DefaultFont && !linked) {
    // An unusable font is reported but not refused: the default font is set with the requested
    // direction and size. Numbers up to 10 give grFontNotFound, while 11 or -1 gives
    // grInvalidFontNum.
    result_ = font >= gfx::DefaultFont && font <= 10 ? gfx::grFontNotFound : gfx::grInvalidFontNum;
    font = gfx::DefaultFont;
  }
  const TextSettingsType style = LinkedTextStyle(font, direction, size);
  // Copied one by one so that the justification in text_ survives.
  text_.font = style.font;
  text_.direction = style.direction;
  text_.charsize = style.charsize;
}

TextSettingsType LinkedTextStyle(int font, int direction, int size) {
  TextSettingsType style;
  style.font = font >= gfx::DefaultFont && font <= gfx::SimplexFont ? font : gfx::DefaultFont;
  style.direction = direction;
  // A size below 1 means the font's usual size. Size 0 gives 1 for the bitmap font and 4 for a
  // stroked one; 25 is cut to 10, which keeps charsize - 1 within the ten-entry magnification
  // tables.
  if (size < 1) size = style.font == gfx::DefaultFont ? 1 : kDefaultStrokeSize;
  style.charsize = std::min(size, kMaxCharSize);
  return style;
}

void Graphics::settextjustify(int horiz, int vert) {
  // Both values are checked before either is stored, so a bad vert cannot leave a new horiz
  // behind.
  if (horiz < gfx::LeftText || horiz > gfx::RightText || vert < gfx::BottomText ||
      vert > gfx::TopText) {
    result_ = gfx::grError;
    return;
  }
  text_.horiz = horiz;
  text_.vert = vert;
}

void Graphics::gettextsettings(TextSettingsType& settings) const { settings = text_; }

// Positions outside the viewport are accepted as they are.
void Graphics::moveto(int x, int y) { cp_ = {x, y}; }
int Graphics::getx() const { return cp_.x; }
int Graphics::gety() const { return cp_.y; }

}  // namespace pc
