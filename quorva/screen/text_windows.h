#pragma once
// The window stack: framed text windows that pop up over the screen and give
// back exactly what was under them when they close. Positions here are
// (row, column) in the upper layer and (column, row) in the screen stack.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/rtl/array1.h"
#include "quorva/screen/console_utils.h"

namespace quorva {

struct WindowRecord {
  uint8_t Row = 0, Col = 0, Height = 0, Width = 0;
  uint8_t TextAttr = 0, FrameAttr = 0, FrameKind = 0, Shadow = 0;
  uint8_t CursorX = 0, CursorY = 0;
};

class TextWindows {
 public:
  static constexpr int kMaxWindows = 6;    // open windows, and saved screens
  static constexpr int kFrameStyles = 11;  // styles 0..10

  explicit TextWindows(ConsoleUtils& utils) : utils_(utils) {}

  uint8_t WindowShadow = 0;   // 9: windows opened through OpenWindow cast a shadow
  uint8_t WindowExplode = 0;  // non-zero: they grow out of their centre

  // Upper layer. An attr of -1 means the current TextAttr; WriteAt also
  // takes -2 for the highlight of the current TextAttr.
  void InitWindows(uint8_t attr);
  void OpenWindow(int row, int col, int height, int width, uint8_t textAttr, uint8_t frameAttr,
                  int frameKind, std::string_view title);
  void CloseWindow();
  int OpenCount() const { return count_; }
  const WindowRecord& Record(int i) const { return records_[i]; }
  void WriteAt(int row, int col, int attr, std::string_view text);
  void FillBlock(int row, int col, int height, int width, int attr, char ch);
  void PaintBlock(int row, int col, int height, int width, int attr);
  void CursorAt(int row, int col);
  void CursorVisible(int flag, int ignored = 0);

  // Screen stack. Style is 0..10; shadow and explode are 1 for yes.
  void PushWindow(int x1, int y1, int x2, int y2, uint8_t textAttr, uint8_t frameAttr, int style,
                  int shadow, int explode, std::string_view title);
  void PopWindow();
  void DrawFrame(uint8_t attr, int style);
  int Depth() const { return depth_; }

  // The frame rectangle DrawFrame draws next.
  pc::TextRect Frame{};

 private:
  struct DepthEntry {
    int CursorX = 1, CursorY = 1;
    pc::TextRect Window{};
    uint8_t Attr = 0;
  };
  using SavedScreen = std::array<uint8_t, pc::TextScreen::kShownBytes>;

  pc::Console& console() { return utils_.machine().console; }
  uint8_t ResolveAttr(int attr);
  void SayError(std::string_view message);

  ConsoleUtils& utils_;
  int depth_ = 1;
  // Pushes refused for want of a saved screen; their pops are refused too,
  // so the pairs above and below stay matched.
  int refused_ = 0;
  rtl::Array1<SavedScreen, 1, kMaxWindows> saved_{};
  rtl::Array1<DepthEntry, 0, kMaxWindows + 1> entries_{};
  int count_ = 0;
  rtl::Array1<WindowRecord, 0, kMaxWindows> records_{};
};

uint8_t MakeAttr(uint8_t fg, uint8_t bg);

// The frame style a window record's frame kind (0..11) is drawn in.
int FrameStyleOfKind(int frameKind);

// The frames an exploding window is drawn as, one after the other, growing
// out of the centre of `target` until the last one is `target` itself.
std::vector<pc::TextRect> ExplodeFrames(const pc::TextRect& target);

}  // namespace quorva
