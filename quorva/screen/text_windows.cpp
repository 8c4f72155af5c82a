/*
 * Stacks framed windows on a text screen by saving the shown bytes before a window is drawn and
 * copying them back when it closes. OpenWindow and CloseWindow keep a count and a record per
 * window and leave the drawing to PushWindow and PopWindow, which may also be called directly.
 * Slot d of saved_ and entries_ describes the level under the window at depth d + 1. InitWindows
 * has to run first, because it fills slot 1, the bare screen that the last pop returns to. Pushes
 * and pops must nest, since a pop takes whatever is on top.
 */
#include "quorva/screen/text_windows.h"

#include <algorithm>
#include <string>

namespace quorva {

namespace {

// Per style: top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right, in code page 437.
using FrameStyle = std::array<std::string_view, 8>;
constexpr std::array<FrameStyle, TextWindows::kFrameStyles> kFrameStyles = {{
    {" ", " ", " ", " ", " ", " ", " ", " "},
    {"\xDA", "\xC4", "\xBF", "\xB3", "\xB3", "\xC0", "\xC4", "\xD9"},
    {"\xC9", "\xCD", "\xBB", "\xBA", "\xBA", "\xC8", "\xCD", "\xBC"},
    {"\xD5", "\xCD", "\xB8", "\xB3", "\xB3", "\xD4", "\xCD", "\xBE"},
    {"\xDB", "\xDB", "\xDB", "\xDB", "\xDB", "\xDB", "\xDB", "\xDB"},
    {"\xDB", "\xDF", "\xDB", "\xDB", "\xDB", "\xDB", "\xDC", "\xDB"},
    {"\xDE", "\xDF", "\xDD", "\xDE", "\xDD", "\xDE", "\xDC", "\xDD"},
    {"\xB0", "\xB0", "\xB0", "\xB0", "\xB0", "\xB0", "\xB0", "\xB0"},
    {"\xB1", "\xB1", "\xB1", "\xB1", "\xB1", "\xB1", "\xB1", "\xB1"},
    {"\xB2", "\xB2", "\xB2", "\xB2", "\xB2", "\xB2", "\xB2", "\xB2"},
    {"\xDB", "\xDB", "\xDB", "", "", "\xDB", "\xDB", "\xDB"},
}};
constexpr int kBarsStyle = 10;  // top and bottom bars only: the sides belong to the inside

// From kind 2 on the style is the kind minus one, so kind 3 gives style 2; kind 1 gives the same
// bars as kind 11.
constexpr std::array<int, 12> kStyleOfKind = {0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr uint8_t kShadowAttr = 0x08;
constexpr std::size_t kMaxTitle = 80;

const FrameStyle& StyleTable(int style) {
  return kFrameStyles[style >= 0 && style < TextWindows::kFrameStyles ? style : 0];
}

// A small frame gives a crossed result, as {5, 5, 6, 6} gives {6, 6, 5, 5}; DrawFrame tests for
// that before it uses the rectangle.
pc::TextRect Inside(const pc::TextRect& r, int style) {
  if (style == kBarsStyle) return {r.x1, r.y1 + 1, r.x2, r.y2 - 1};
  return {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1};
}

// Keeps shadow cells on the screen: a window ending at column 79 would cast onto columns 80 and
// 81, and only 80 passes.
bool Shown(int col, int row) {
  return col >= 1 && col <= pc::TextScreen::kColumns && row >= 1 &&
         row <= pc::TextScreen::kShownRows;
}

}  // namespace

// The mask clears bit 7 after the sum, so 15 on 12 gives 0xCF and then 0x4F.
uint8_t MakeAttr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>((fg + 16 * bg) & 0x7F); }

int FrameStyleOfKind(int frameKind) {
  return frameKind >= 0 && frameKind < static_cast<int>(kStyleOfKind.size())
             ? kStyleOfKind[static_cast<std::size_t>(frameKind)]
             : 0;
}

void TextWindows::SayError(std::string_view message) {
  console().Write("\a\a");
  console().Write(message);
  console().WriteLn();
}

uint8_t TextWindows::ResolveAttr(int attr) {
  return attr == -1 ? console().TextAttr : static_cast<uint8_t>(attr);
}

std::vector<pc::TextRect> ExplodeFrames(const pc::TextRect& target) {
  // Columns grow two at a time and rows one, so the window keeps about the
  // shape of the screen while it grows. Each edge stops at its target, so
  // the loop ends whatever the corners, crossed ones included.
  const int cx = (target.x1 + target.x2) / 2, cy = (target.y1 + target.y2) / 2;
  std::vector<pc::TextRect> frames;
  pc::TextRect r{cx, cy, cx, cy};
  do {
    // The guard looks one column ahead so that a step of two cannot pass the target: with a target
    // of 11, 13 steps to 11 and 12 is set to 11.
    r.x1 = r.x1 - 1 > target.x1 ? r.x1 - 2 : target.x1;
    r.y1 = r.y1 > target.y1 ? r.y1 - 1 : target.y1;
    r.x2 = r.x2 + 1 < target.x2 ? r.x2 + 2 : target.x2;
    r.y2 = r.y2 < target.y2 ? r.y2 + 1 : target.y2;
    frames.push_back(r);
  } while (r != target);
  return frames;
}

// --- Upper layer ----------------------------------------------------------

void TextWindows::InitWindows(uint8_t attr) {
  depth_ = 1;
  refused_ = 0;
  entries_[1].Window = {1, 1, pc::TextScreen::kColumns, pc::TextScreen::kShownRows};
  // Taken before attr replaces it below, so closing the last window brings back the colour in use
  // before InitWindows.
  entries_[1].Attr = console().TextAttr;
  utils_.DetectVideo();
  console().TextAttr = attr;
  count_ = 0;
  records_[0] = {.Row = 1,
                 .Col = 1,
                 .Height = pc::TextScreen::kShownRows,
                 .Width = pc::TextScreen::kColumns,
                 .TextAttr = attr,
                 .FrameAttr = attr,
                 .CursorX = static_cast<uint8_t>(console().wherex()),
                 .CursorY = static_cast<uint8_t>(console().wherey())};
}

void TextWindows::OpenWindow(int row, int col, int height, int width, uint8_t textAttr,
                             uint8_t frameAttr, int frameKind, std::string_view title) {
  title = title.substr(0, std::min(title.size(), kMaxTitle));
  if (count_ >= kMaxWindows) {
    SayError("Too many Windows!");
    return;
  }
  records_[count_].CursorX = static_cast<uint8_t>(console().wherex());
  records_[count_].CursorY = static_cast<uint8_t>(console().wherey());
  ++count_;
  console().TextAttr = textAttr;
  const auto byte = [](int v) { return static_cast<uint8_t>(v); };
  // Holds the values asked for, cut to bytes; PushWindow clamps its own copies and PopWindow never
  // reads these records.
  records_[count_] = {.Row = byte(row),
                      .Col = byte(col),
                      .Height = byte(height),
                      .Width = byte(width),
                      .TextAttr = textAttr,
                      .FrameAttr = frameAttr,
                      .FrameKind = byte(frameKind),
                      .Shadow = WindowShadow};
  // Turns sizes into inclusive corners: row 5, column 10, height 6, width 30 become 10, 5, 39, 10.
  // If direct pushes have used up the saved screens this call is refused, and the matching
  // CloseWindow uses up the refusal.
  PushWindow(col, row, col + width - 1, row + height - 1, textAttr, frameAttr,
             FrameStyleOfKind(frameKind), WindowShadow == 9 ? 1 : 0, WindowExplode != 0 ? 1 : 0,
             title);
}

void TextWindows::CloseWindow() {
  if (count_ == 0) {
    SayError("No Window To Remove!");
    return;
  }
  --count_;
  PopWindow();
}

void TextWindows::WriteAt(int row, int col, int attr, std::string_view text) {
  // -2 is the highlight of the current colours: red on light grey becomes
  // light blue on light grey, anything else moves twelve on.
  const uint8_t current = console().TextAttr;
  const uint8_t a = attr == -2 ? static_cast<uint8_t>(current == 0x74 ? current + 5 : current + 12)
                               : ResolveAttr(attr);
  utils_.PutText(text, col, row, a);
}

void TextWindows::FillBlock(int row, int col, int height, int width, int attr, char ch) {
  const uint8_t a = ResolveAttr(attr);
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c) utils_.PutText(std::string_view(&ch, 1), c, r, a);
}

void TextWindows::PaintBlock(int row, int col, int height, int width, int attr) {
  const uint8_t a = ResolveAttr(attr);
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c) utils_.PutAttr(c, r, a);
}

void TextWindows::CursorAt(int row, int col) {
  // Set as the video BIOS sets it: the position need not be inside the
  // active window, which stays as it is.
  console().SetCursorAbsolute(col, row);
}

void TextWindows::CursorVisible(int flag, int /*ignored*/) {
  if (flag == 1)
    utils_.CursorOn();
  else
    utils_.CursorOff();
}

// --- Screen stack ---------------------------------------------------------

void TextWindows::PushWindow(int x1, int y1, int x2, int y2, uint8_t textAttr, uint8_t frameAttr,
                             int style, int shadow, int explode, std::string_view title) {
  title = title.substr(0, std::min(title.size(), kMaxTitle));
  if (depth_ > kMaxWindows) {
    // Every saved screen is in use: refuse rather than lose one.
    ++refused_;
    SayError("Too many Windows!");
    return;
  }
  // Slot d already holds the window and colour of this level, set when it became the top; only its
  // cursor and screen are still missing.
  const int d = depth_;
  entries_[d].CursorX = console().wherex();
  entries_[d].CursorY = console().wherey();
  auto& memory = utils_.machine().Screen.Memory;
  std::copy_n(memory.begin(), pc::TextScreen::kShownBytes, saved_[d].begin());

  x1 = std::max(x1, 1);
  y1 = std::max(y1, 1);
  x2 = std::min(x2, pc::TextScreen::kColumns);
  y2 = std::min(y2, pc::TextScreen::kRows);
  // Set before the frame is drawn, because clrscr in DrawFrame fills the inside with the current
  // TextAttr.
  console().TextAttr = textAttr;

  if (explode == 1) {
    // Each step clears its own inside and so wipes the smaller frame before it; the last step
    // equals the target, which leaves the same picture as a plain draw.
    for (const pc::TextRect& step : ExplodeFrames({x1, y1, x2, y2})) {
      Frame = step;
      DrawFrame(frameAttr, style);
    }
  } else {
    Frame = {x1, y1, x2, y2};
    DrawFrame(frameAttr, style);
  }

  if (!title.empty()) {
    std::string shown = " ";
    shown.append(title);
    shown.push_back(' ');
    utils_.PutText(shown, x1 + 2, y1, frameAttr);
  }

  if (shadow == 1) {
    // These columns take the bottom right corner too, so the row below stops at x2. A frame of
    // columns 10..39 and rows 5..10 shades columns 40..41 in rows 6..11, then columns 12..39 in
    // row 11.
    for (int y = y1 + 1; y <= y2 + 1; ++y)
      for (int x = x2 + 1; x <= x2 + 2; ++x)
        if (Shown(x, y)) utils_.PutAttr(x, y, kShadowAttr);
    for (int x = x1 + 2; x <= x2; ++x)
      if (Shown(x, y2 + 1)) utils_.PutAttr(x, y2 + 1, kShadowAttr);
  }

  depth_ = d + 1;
  entries_[depth_].Window = Inside({x1, y1, x2, y2}, style);
  entries_[depth_].Attr = textAttr;
}

void TextWindows::PopWindow() {
  // Refused pushes are the newest ones, so their pops come first and leave the real windows in
  // place.
  if (refused_ > 0) {
    --refused_;
    return;
  }
  if (depth_ <= 1) return;  // the bare screen has nothing under it
  const int d = --depth_;
  console().TextAttr = entries_[d].Attr;
  std::copy(saved_[d].begin(), saved_[d].end(), utils_.machine().Screen.Memory.begin());
  const pc::TextRect& w = entries_[d].Window;
  console().window(w.x1, w.y1, w.x2, w.y2);
  // The saved cursor counts from the corner of its window, so that window must be active first.
  console().gotoxy(entries_[d].CursorX, entries_[d].CursorY);
}

void TextWindows::DrawFrame(uint8_t attr, int style) {
  const FrameStyle& s = StyleTable(style);
  const auto [x1, y1, x2, y2] = Frame;
  utils_.PutText(s[0], x1, y1, attr);
  utils_.PutText(s[2], x2, y1, attr);
  utils_.PutText(s[5], x1, y2, attr);
  utils_.PutText(s[7], x2, y2, attr);
  for (int x = x1 + 1; x <= x2 - 1; ++x) {
    utils_.PutText(s[1], x, y1, attr);
    utils_.PutText(s[6], x, y2, attr);
  }
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    utils_.PutText(s[3], x1, y, attr);
    utils_.PutText(s[4], x2, y, attr);
  }
  // A frame too small to have an inside leaves the active window alone
  // rather than clearing whatever window was active before.
  const pc::TextRect in = Inside(Frame, style);
  if (in.x1 > in.x2 || in.y1 > in.y2) return;
  // The window is narrowed first so that clrscr clears only the inside and leaves the frame
  // standing.
  console().window(in.x1, in.y1, in.x2, in.y2);
  console().clrscr();
}

}  // namespace quorva
