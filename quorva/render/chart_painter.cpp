/*
 * Draws one label on its black box: the box is filled first so the text lands on top, and the text
 * style is restored afterwards.
 */
#include "quorva/render/chart_painter.h"

namespace quorva {

void ChartPainter::PaintBoxedText(const BoxedText& boxed) {
  const ScopedTextStyle style(g_);
  const ChartText& t = boxed.Label;
  g_.settextstyle(t.Font, t.Direction, t.Size);
  g_.settextjustify(pc::gfx::CenterText, 1);
  g_.setcolor(t.Colour);
  g_.setfillstyle(pc::gfx::SolidFill, 0);
  g_.bar(boxed.Back.Left, boxed.Back.Top, boxed.Back.Right, boxed.Back.Bottom);
  g_.outtextxy(t.At.x, t.At.y, t.Text);
}

}  // namespace quorva
