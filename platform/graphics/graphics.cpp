// Start and stop of the graphics platform: registration of the linked
// driver and fonts, the modes, the error codes and their texts.
#include "platform/graphics/graphics.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/graphics/raster.h"

namespace pc {

namespace {

struct ModeSize {
  int width, height;
};

// The modes of the linked EGA/VGA driver; false for a mode it lacks.
bool ModeOf(int driver, int mode, ModeSize& size) {
  // EGAHi and VGAMed are both 1, so a mode number means something only together with its driver.
  // On false, `size` is left as the caller set it.
  if ((driver == gfx::EGA || driver == gfx::EGA64) && mode == gfx::EGAHi) {
    size = {640, 350};
    return true;
  }
  if (driver == gfx::VGA && (mode == gfx::VGAMed || mode == gfx::VGAHi)) {
    size = {640, mode == gfx::VGAHi ? 480 : 350};
    return true;
  }
  return false;
}

}  // namespace

// The surface can be sized here because width_ and height_ are declared before pixels_ and so
// already hold 640 and 350.
Graphics::Graphics() : pixels_(static_cast<std::size_t>(width_) * height_, 0) { ResetState(); }

int Graphics::registerbgidriver(LinkedDriver) {
  // A simulated failure is both returned and left in result_ for graphresult; a successful
  // registration leaves result_ as it was.
  if (registerFailure_ < 0) return result_ = registerFailure_;
  driverRegistered_ = true;
  return gfx::VGA;  // the driver number it serves, as the platform answers
}

LinkedFont LinkedFont::Numbered(int number) {
  // A number outside 1..5 takes the Simplex glyphs but keeps its own value, so registerbgifont
  // still refuses a 9, say.
  return {number, number == gfx::TriplexFont     ? Triplex.glyphs
                  : number == gfx::SmallFont     ? Small.glyphs
                  : number == gfx::SansSerifFont ? SansSerif.glyphs
                  : number == gfx::GothicFont    ? Gothic.glyphs
                  : number == gfx::ScriptFont    ? Script.glyphs
                                                 : Simplex.glyphs};
}

int Graphics::registerbgifont(LinkedFont font) {
  if (registerFailure_ < 0) return result_ = registerFailure_;
  const int number = font.number;
  // Font 0, the bitmap font, is refused too. The check also keeps the index within the seven slots
  // of fonts_.
  if (number < gfx::TriplexFont || number > gfx::SimplexFont)
    return result_ = gfx::grInvalidFontNum;
  // Only a pointer is kept, so the glyph table must outlive this object. Registering a number
  // again replaces its entry.
  fonts_[static_cast<std::size_t>(number)] = &font.glyphs();
  return number;
}

// Nothing is read from disk: the driver must have been registered, and
// `path` is not used.
void Graphics::initgraph(int& driver, int& mode, std::string_view) {
  int code = gfx::grOk;
  // Working on copies leaves the caller's `mode` untouched on failure, when `driver` alone
  // receives the error code.
  int useDriver = driver, useMode = mode;
  ModeSize size{};
  if (startFailure_ < 0) {
    code = startFailure_;
  } else if (!driverRegistered_) {
    code = gfx::grFileNotFound;
  } else {
    // Detect overrides whatever mode was passed: the result is VGA at 640 x 480.
    if (useDriver == gfx::Detect) {
      useDriver = gfx::VGA;
      useMode = gfx::VGAHi;
    }
    // Driver 11 is invalid, while 1 is a valid number for an adapter that is not there.
    if (useDriver < gfx::Detect || useDriver > 10) {
      code = gfx::grInvalidDriver;
    } else if (useDriver != gfx::EGA && useDriver != gfx::EGA64 && useDriver != gfx::VGA) {
      code = gfx::grNotDetected;  // adapters this PC does not have
    } else if (!ModeOf(useDriver, useMode, size)) {
      code = gfx::grInvalidMode;
    }
  }
  result_ = code;
  // A failed start returns before the surface or state changes, so graphics started earlier carry
  // on as they were.
  if (code != gfx::grOk) {
    driver = code;
    return;
  }
  driver = useDriver;
  mode = useMode;
  // The size must be set first: both the pixel buffer and the full-screen view in ResetState are
  // derived from it.
  width_ = size.width;
  height_ = size.height;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  texts_.Clear();
  if (record_) record_->Clear();
  ResetState();
  started_ = shown_ = true;
  Changed();
}

void Graphics::ResetState() {
  view_ = {0, 0, width_ - 1, height_ - 1, true};
  cp_ = {};
  colour_ = getmaxcolor();
  bkcolour_ = 0;
  palette_ = DefaultEgaPalette();
  linePattern_ = 0xFFFF;
  thick_ = false;
  fillStyle_ = gfx::SolidFill;
  fillColour_ = getmaxcolor();
  userFill_.fill(0xFF);
  text_ = {};
}

int Graphics::graphresult() { return std::exchange(result_, gfx::grOk); }

std::string Graphics::grapherrormsg(int code) {
  // Indexed by the negated code, so the order must follow the gr constants: -8 picks entry 8,
  // "Font file not found".
  static constexpr const char* kTexts[] = {
      "No error",
      "(BGI) graphics not installed",
      "Graphics hardware not detected",
      "Device driver file not found",
      "Invalid device driver file",
      "Not enough memory to load driver",
      "Out of memory in scan fill",
      "Out of memory in flood fill",
      "Font file not found",
      "Not enough memory to load font",
      "Invalid graphics mode for selected driver",
      "Graphics error",
      "Graphics I/O error",
      "Invalid font file",
      "Invalid font number",
  };
  constexpr int kCount = static_cast<int>(std::size(kTexts));
  if (code > 0 || -code >= kCount) return "Graphics error";
  return kTexts[-code];
}

void Graphics::closegraph() {
  started_ = shown_ = false;
  texts_.Clear();
  Changed();
}

void Graphics::restorecrtmode() {
  // started_ stays true and the pixels are kept, so drawing still reaches the surface while it is
  // hidden.
  shown_ = false;
  Changed();
}

int Graphics::getmaxx() const { return width_ - 1; }
int Graphics::getmaxy() const { return height_ - 1; }

raster::Canvas Graphics::DrawingCanvas() {
  raster::Canvas canvas{pixels_.data(), width_, height_, {}};
  if (!started_) return canvas;  // empty clip: nothing is drawn before initgraph
  canvas.clip = {0, 0, width_ - 1, height_ - 1};
  // Corners are inclusive. The view is cut to the surface: on a 640-wide one, a right edge of 700
  // becomes 639.
  if (view_.clip) {
    canvas.clip.x1 = std::max(canvas.clip.x1, view_.left);
    canvas.clip.y1 = std::max(canvas.clip.y1, view_.top);
    canvas.clip.x2 = std::min(canvas.clip.x2, view_.right);
    canvas.clip.y2 = std::min(canvas.clip.y2, view_.bottom);
  }
  return canvas;
}

}  // namespace pc
