#pragma once
// The window stack: framed text windows that pop up over the screen and give
// back exactly what was under them when they close. Positions here are
// (row, column) in the upper layer and (column, row) in the screen stack.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console/console.h"
#include "quorva/console/console_utils.h"

namespace quorva {

struct WindowRecord {
  uint8_t Row = 0, Col = 0, Height = 0, Width = 0;
  uint8_t TextAttr = 0, FrameAttr = 0, FrameKind = 0, Shadow = 0;
  uint8_t CursorX = 0, CursorY = 0;
};

class TextWindows {
 public:
  explicit TextWindows(ConsoleUtils& utils) : utils_(utils) {}

  uint8_t WindowShadow = 0;
  uint8_t WindowExplode = 0;

  // Upper layer.
  void InitWindows(uint8_t attr);
  void OpenWindow(int row, int col, int height, int width, uint8_t textAttr, uint8_t frameAttr,
                  int frameKind, std::string_view title);
  void CloseWindow();
  int OpenCount() const { return count_; }
  void WriteAt(int row, int col, int attr, std::string_view text);
  void FillBlock(int row, int col, int height, int width, int attr, char ch);
  void PaintBlock(int row, int col, int height, int width, int attr);
  void CursorAt(int row, int col);
  void CursorVisible(int flag, int ignored = 0);

  // Screen stack.
  void PushWindow(int x1, int y1, int x2, int y2, uint8_t textAttr, uint8_t frameAttr, int style,
                  int shadow, int explode, std::string_view title);
  void PopWindow();
  void DrawFrame(uint8_t attr, int style);
  int Depth() const { return depth_; }

 private:
  struct DepthEntry {
    int CursorX = 1, CursorY = 1;
    pc::TextRect Window{};
    uint8_t Attr = 0;
  };

  ConsoleUtils& utils_;
  int depth_ = 1;
  std::array<std::array<uint8_t, pc::TextScreen::kShownBytes>, 6> saved_{};
  std::array<DepthEntry, 8> entries_{};
  pc::TextRect frame_{};
  int count_ = 0;
  std::array<WindowRecord, 7> records_{};
};

uint8_t MakeAttr(uint8_t fg, uint8_t bg);

}  // namespace quorva
